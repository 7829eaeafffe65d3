#pragma once

namespace pk {

class MessageBox;
class Folders;
class Processes;
class FaceCatalogue;
class QtTextShaper;
class Printers;

// The platform services the windows use, handed in so that tests can script them.
struct Services {
  MessageBox& messages;
  Folders& folders;
  Processes& processes;
  FaceCatalogue& faces;
  QtTextShaper& shaper;
  Printers& printers;
};

}  // namespace pk
