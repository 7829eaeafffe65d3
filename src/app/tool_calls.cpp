// The window's own names for what its tools do.
#include "app/form1.h"
#include "tools/companion_calls.h"
#include "tools/key_messages.h"
#include "tools/postal_code.h"
#include "tools/saved_senders.h"
#include "tools/stamp_picture.h"

namespace pk {

CompanionCalls Form1::Companions() {
  return {
      [this](Companion companion) { return ProgramFolder + u'/' + CompanionExecutable(companion); },
      [this](Companion companion) { return companions_->CompanionInstalled(companion); },
      [this](Companion companion, const QStringList& arguments) {
        return companions_->StartCompanion(companion, arguments);
      },
      [this] { OpenHomePage(); }};
}

void Form1::StartSubclassing() {
  keyMessages_->StartSubclassing(kCaption);
}

void Form1::StopSubclassing() {
  keyMessages_->StopSubclassing();
}

void Form1::ReceiveKeyMessage(const QString& text) {
  keyMessages_->ReceiveKeyMessage(text);
}

bool Form1::KeyDown(int keyCode, int shift) {
  return keyMessages_->KeyDown(keyCode, shift);
}

void Form1::TakePostalResult() {
  postalCode_->TakePostalResult();
}

void Form1::PostalCodeCommand(Qt::MouseButton button, Qt::KeyboardModifiers shift) {
  postalCode_->PostalCodeCommand(button, shift);
}

QString Form1::SenderFolder() const {
  return savedSenders_->SenderFolder();
}

void Form1::OpenSenderPanel(int index) {
  savedSenders_->OpenSenderPanel(index);
}

void Form1::SaveSenderFile() {
  savedSenders_->SaveSenderFile();
}

void Form1::OpenSenderFile() {
  savedSenders_->OpenSenderFile();
}

void Form1::DeleteSenderFile() {
  savedSenders_->DeleteSenderFile();
}

void Form1::MakeStampPicture() {
  stampPicture_->MakeStampPicture();
}

void Form1::LoadStampPicture() {
  stampPicture_->LoadStampPicture();
}

void Form1::PlaceStampPicture(const StampImage& picture) {
  stampPicture_->PlaceStampPicture(picture);
}

void Form1::LabelStmCoClick() {
  SetStampColour(StampColour() == 0 ? 255 : 0);
  RefreshPreview();
}

}  // namespace pk
