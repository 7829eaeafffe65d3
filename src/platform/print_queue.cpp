#include "platform/print_queue.h"

#include <QFile>
#include <QPageSize>
#include <QSize>
#include <cstdlib>

#include "core/card/page_setup.h"
#include "core/card/paper_name.h"
#include "platform/cups_library.h"

namespace pk {
namespace {

constexpr double kPointsPerMm = 72 / 25.4;

// A queue's name and instance, as "queue/instance" names them.
struct QueueName {
  QByteArray name;
  QByteArray instance;
  explicit QueueName(const QString& queue) {
    const QByteArray utf8 = queue.toUtf8();
    const qsizetype slash = utf8.indexOf('/');
    name = slash < 0 ? utf8 : utf8.left(slash);
    if (slash >= 0) instance = utf8.mid(slash + 1);
  }
  const char* Instance() const { return instance.isEmpty() ? nullptr : instance.constData(); }
};

QString NameOf(const cups_dest_t& dest) {
  QString name = QString::fromUtf8(dest.name);
  if (dest.instance != nullptr) name += QLatin1Char('/') + QString::fromUtf8(dest.instance);
  return name;
}

// A queue's own entry, with its settings; given back to the print system when it goes.
class NamedDest {
 public:
  NamedDest(const CupsLibrary& cups, const QueueName& name)
      : cups_(cups),
        dest_(cups.cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.name.constData(), name.Instance())) {}
  ~NamedDest() {
    if (dest_ != nullptr) cups_.cupsFreeDests(1, dest_);
  }
  NamedDest(const NamedDest&) = delete;
  NamedDest& operator=(const NamedDest&) = delete;

  // Null when the system has no such queue.
  const cups_dest_t* get() const { return dest_; }

 private:
  const CupsLibrary& cups_;
  cups_dest_t* dest_;
};

struct InstalledQueue {
  QString name;
  bool isDefault;
};

// Every installed queue, in the system's order.
QList<InstalledQueue> InstalledQueues() {
  QList<InstalledQueue> queues;
  const CupsLibrary* cups = Cups();
  if (cups == nullptr) return queues;
  cups_dest_t* dests = nullptr;
  const int count = cups->cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  for (int i = 0; i < count; ++i) queues.push_back({NameOf(dests[i]), dests[i].is_default != 0});
  cups->cupsFreeDests(count, dests);
  return queues;
}

// The standard paper a driver's paper stands for: the one its key names, where the sizes agree
// within 2 points (each side rounds to whole points), else one of its size. A key such as
// "A4Rotated" or "Postcard.Transverse" names the standard paper turned, which has no number of its
// own: Custom.
QPageSize::PageSizeId StandardPaper(QByteArray key, const QSize& points) {
  bool turned = true;
  if (key.endsWith("Rotated"))
    key.chop(7);
  else if (key.endsWith(".Transverse"))
    key.chop(11);
  else
    turned = false;
  const auto near = [&points](QSize size, bool transposed) {
    if (transposed) size.transpose();
    const QSize off = size - points;
    return std::abs(off.width()) <= 2 && std::abs(off.height()) <= 2;
  };
  const QString name = QString::fromUtf8(key);
  for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
    const auto standard = static_cast<QPageSize::PageSizeId>(id);
    if (QPageSize::key(standard) != name) continue;
    if (!near(QPageSize::sizePoints(standard), turned)) break;
    return turned ? QPageSize::Custom : standard;
  }
  if (turned) return QPageSize::Custom;
  // Qt's own fuzzy match reaches further than a driver's rounding to points.
  const QPageSize::PageSizeId fuzzy = QPageSize::id(points, QPageSize::FuzzyMatch);
  return near(QPageSize::sizePoints(fuzzy), false) ? fuzzy : QPageSize::Custom;
}

// The name a Japanese user reads: the driver's own Japanese text where its description has
// one; else the Japanese name of a paper of that size; else the driver's text.
QString PaperNameOf(const CupsLibrary& cups, ppd_file_t* ppd, const ppd_choice_t& choice,
                    const QSizeF& mm) {
  if (const ppd_attr_t* japanese = cups.ppdFindAttr(ppd, "ja.PageSize", choice.choice);
      japanese != nullptr && japanese->text[0] != '\0')
    return QString::fromUtf8(japanese->text);
  if (const Text name = JapanesePaperName(mm.width(), mm.height()); !name.empty())
    return QString::fromStdU32String(name);
  return QString::fromUtf8(choice.text[0] != '\0' ? choice.text : choice.choice);
}

// A paper of the driver, numbered with its Windows paper number where the standard paper it
// stands for has one, else with 1000 + its place in the list.
PrinterPaper PaperOf(const ppd_size_t& size, qsizetype place) {
  const QSize points(qRound(size.width), qRound(size.length));
  const QPageSize::PageSizeId id = StandardPaper(size.name, points);
  const QSizeF mm =
      id == QPageSize::Custom
          ? QPageSize(points, QString(), QPageSize::ExactMatch).size(QPageSize::Millimeter)
          : QPageSize::size(id, QPageSize::Millimeter);
  const int windows = QPageSize::windowsId(id);
  const bool own = windows > 0 && windows != kPaperUser;
  const QMarginsF margins(size.left, size.length - size.top, size.width - size.right, size.bottom);
  return {own ? windows : 1000 + static_cast<int>(place) + 1,
          QString(),
          mm.width(),
          mm.height(),
          size.name,
          margins / kPointsPerMm};
}

// The papers of an open driver description, marked with the queue's own settings.
QueuePapers PapersOf(const CupsLibrary& cups, ppd_file_t* ppd, const cups_dest_t* dest) {
  QueuePapers described;
  cups.ppdMarkDefaults(ppd);
  if (dest != nullptr) cups.cupsMarkOptions(ppd, dest->num_options, dest->options);
  cups.ppdLocalize(ppd);
  if (const ppd_option_t* sizes = cups.ppdFindOption(ppd, "PageSize")) {
    for (int k = 0; k < sizes->num_choices; ++k) {
      const ppd_choice_t& choice = sizes->choices[k];
      const ppd_size_t* size = cups.ppdPageSize(ppd, choice.choice);
      if (size == nullptr || size->width <= 0 || size->length <= 0) continue;
      PrinterPaper paper = PaperOf(*size, described.papers.size());
      paper.name = PaperNameOf(cups, ppd, choice, {paper.widthMm, paper.heightMm});
      described.papers.push_back(paper);
      if (choice.marked) described.ownPaper = described.papers.back();
    }
  }
  const float* custom = ppd->custom_margins;  // left, bottom, right, top
  described.customMargins = QMarginsF(custom[0], custom[3], custom[2], custom[1]) / kPointsPerMm;
  return described;
}

}  // namespace

QStringList QueueNames() {
  QStringList names;
  for (const InstalledQueue& queue : InstalledQueues()) names.push_back(queue.name);
  return names;
}

QString DefaultQueue() {
  for (const InstalledQueue& queue : InstalledQueues())
    if (queue.isDefault) return queue.name;
  return {};
}

bool QueueInstalled(const QString& queue) {
  const CupsLibrary* cups = Cups();
  return cups != nullptr && NamedDest(*cups, QueueName(queue)).get() != nullptr;
}

QueuePapers DescribePapers(const QString& queue) {
  const CupsLibrary* cups = Cups();
  if (cups == nullptr) return {};
  const QueueName name(queue);
  const char* file = cups->cupsGetPPD(name.name.constData());
  if (file == nullptr) return {};
  // The print system hands over a copy of its own for the caller to remove.
  const QString copy = QString::fromUtf8(file);
  QueuePapers described;
  if (ppd_file_t* ppd = cups->ppdOpenFile(file)) {
    described = PapersOf(*cups, ppd, NamedDest(*cups, name).get());
    cups->ppdClose(ppd);
  }
  QFile::remove(copy);
  return described;
}

QString SubmitPdf(const QString& queue, const QString& pdfFile, const JobOptions& options) {
  const CupsLibrary* cups = Cups();
  if (cups == nullptr)
    return QStringLiteral(
               "the printer %1 cannot be reached: the print system's library (libcups) "
               "is not installed")
        .arg(queue);
  const QueueName name(queue);
  int count = 0;
  cups_option_t* job = nullptr;
  // An instance's own settings first; what this job chooses goes over them.
  if (const NamedDest dest(*cups, name); dest.get() != nullptr) {
    for (int i = 0; i < dest.get()->num_options; ++i) {
      const cups_option_t& own = dest.get()->options[i];
      count = cups->cupsAddOption(own.name, own.value, count, &job);
    }
  }
  count = cups->cupsAddOption("media", options.media.constData(), count, &job);
  // A card is printed on one side, whatever the queue does by default.
  count = cups->cupsAddOption("sides", "one-sided", count, &job);
  if (options.landscape) count = cups->cupsAddOption("landscape", "", count, &job);
  for (auto setting = options.settings.begin(); setting != options.settings.end(); ++setting)
    count =
        cups->cupsAddOption(setting.key().constData(), setting.value().constData(), count, &job);
  const int id = cups->cupsPrintFile2(CUPS_HTTP_DEFAULT, name.name.constData(),
                                      pdfFile.toUtf8().constData(), "pktovari", count, job);
  cups->cupsFreeOptions(count, job);
  if (id > 0) return {};
  return QStringLiteral("the printer %1 refused the job: %2")
      .arg(queue, QString::fromUtf8(cups->cupsLastErrorString()));
}

}  // namespace pk
