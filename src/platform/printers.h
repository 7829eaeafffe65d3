#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMarginsF>
#include <QString>
#include <QStringList>

namespace pk {

// One paper a printer's driver offers. `code` is the paper's Windows paper number where it has
// one; a paper without one gets 1000 + its position in the driver's list (1-based), which stays
// the same for as long as the driver lists its papers in the same order.
struct PrinterPaper {
  int code = 0;
  QString name;
  double widthMm = 0;
  double heightMm = 0;
  // The driver's own key for the paper and its printable margins in mm, where the paper came
  // from a driver.
  QByteArray key;
  QMarginsF margins;
};

// One setting of a printer's driver (the feed tray, borderless printing, fitting to the page...)
// with the choices it offers, as its properties sheet shows them.
struct PrinterOption {
  struct Choice {
    QByteArray keyword;
    QString text;
  };
  QByteArray keyword;
  QString text;
  QList<Choice> choices;
  QByteArray defaultChoice;
};

// What a properties sheet chose: a choice's keyword by its option's keyword.
using DriverSettings = QMap<QByteArray, QByteArray>;

// The installed printers and what their drivers offer.
class Printers {
 public:
  virtual ~Printers() = default;
  // Installed printers in the system's order.
  virtual QStringList Names() = 0;
  // The system's default printer, empty when there is none.
  virtual QString DefaultName() = 0;
  // The papers of a printer, in the driver's order; empty when the driver cannot be asked.
  virtual QList<PrinterPaper> Papers(const QString& printer) = 0;
  // The settings the printer's driver offers, but the paper's, which the page set-up chooses;
  // empty when the driver cannot be asked.
  virtual QList<PrinterOption> Options(const QString& printer) = 0;
};

// The printers of the print system (CUPS on Linux).
class SystemPrinters : public Printers {
 public:
  QStringList Names() override;
  QString DefaultName() override;
  QList<PrinterPaper> Papers(const QString& printer) override;
  QList<PrinterOption> Options(const QString& printer) override;
};

}  // namespace pk
