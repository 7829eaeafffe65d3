// The floor of any Qt program that writes a card: it starts, loads the renderer's face and writes
// one postcard-sized page with one line of text into the PDF named on its command line.
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: pdf_floor OUT.pdf\n", stderr);
    return 2;
  }
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QPdfWriter pdf(QString::fromLocal8Bit(argv[1]));
  pdf.setPageSize(QPageSize(QSizeF(100, 148), QPageSize::Millimeter));
  QPainter painter;
  if (!painter.begin(&pdf)) {
    std::fprintf(stderr, "pdf_floor: cannot write %s\n", argv[1]);
    return 1;
  }
  painter.setFont(QFont(QStringLiteral("IPAexMincho"), 20));
  painter.drawText(QPointF(400, 1200), QStringLiteral("山田 一郎"));
  return painter.end() ? 0 : 1;
}
