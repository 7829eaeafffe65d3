#!/usr/bin/env bash
# Sets up the print queues the end-to-end print test prints through: starts the CUPS scheduler
# when it is not running and adds two PDF printers of CUPS-PDF. Run as root after
# install-packages.sh; a second run changes nothing.
#
#   pktovari-pdf       the CUPS-PDF driver as Debian ships it
#   pktovari-postcard  the same driver with an added 100 x 148 mm page "Postcard", its default
#   pktovari-refusing  the CUPS-PDF driver on a queue that refuses every job, as a stopped one does
#
# and, through scripts/cups-real-queues.sh, a driverless printer and an inkjet driver's queue;
# those two are optional: when they cannot be set up, the tests that print on them skip.
#
# cups-pdf writes each job as job_<id>-<title>...pdf into PKTOVARI_PDF_FOLDER (this cups-pdf may
# add a tail after the title; the job number at the start is what to go by). The last line of the
# output is the export line for it, so a caller can run: eval "$(scripts/cups-test-queues.sh | tail -n 1)"
set -euo pipefail

readonly pdf_folder=/var/spool/cups-pdf/pktovari
readonly cups_pdf_ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd
readonly cups_pdf_conf=/etc/cups/cups-pdf.conf

if [ "$(id -u)" -ne 0 ]; then
  echo "cups-test-queues.sh: run as root" >&2
  exit 1
fi
for needed in cupsd lpadmin lpstat "$cups_pdf_ppd" "$cups_pdf_conf"; do
  if ! command -v "$needed" >/dev/null && [ ! -e "$needed" ]; then
    echo "cups-test-queues.sh: $needed is missing; run scripts/install-packages.sh first" >&2
    exit 1
  fi
done

# cups-pdf output: one folder for every user, each file named with its job number first, so a
# test finds its own job's file and never an older one of the same title.
set_cups_pdf() {
  local key=$1 value=$2
  if ! grep -qx "$key $value" "$cups_pdf_conf"; then
    sed -i -e "/^${key}[[:space:]]/d" "$cups_pdf_conf"
    echo "$key $value" >>"$cups_pdf_conf"
  fi
}
set_cups_pdf Out "$pdf_folder"
set_cups_pdf AnonDirName "$pdf_folder"
set_cups_pdf Label 1
mkdir -p "$pdf_folder"
chmod 1777 "$pdf_folder"

# The scheduler, started in the background when no one runs it (there is no init system).
# lpstat -r exits with 0 either way; only its words tell.
scheduler_runs() { lpstat -r 2>/dev/null | grep -qx "scheduler is running"; }
if ! scheduler_runs; then
  mkdir -p /run/cups
  cupsd
  for _ in $(seq 50); do
    scheduler_runs && break
    sleep 0.2
  done
fi
if ! scheduler_runs; then
  echo "cups-test-queues.sh: cupsd did not start" >&2
  exit 1
fi

# The postcard printer's PPD: the CUPS-PDF one with a 100 x 148 mm page in each size table, and
# that page as the default, so a print that leaves the paper alone is told from one on A4; and a
# paper source to choose on its properties sheet, as a printer with a manual feed has.
postcard_ppd=$(mktemp)
input_slot=$(mktemp)
trap 'rm -f "$postcard_ppd" "$input_slot"' EXIT
cat >"$input_slot" <<'PPD'
*OpenUI *InputSlot/Paper Source: PickOne
*OrderDependency: 20 AnySetup *InputSlot
*DefaultInputSlot: Auto
*InputSlot Auto/Automatic: ""
*InputSlot Manual/Manual Feed: ""
*CloseUI: *InputSlot
PPD
readonly postcard_points="283.46 419.53"
sed -e '/^\*PageSize A4\//a *PageSize Postcard/Postcard: "<</PageSize['"$postcard_points"']/ImagingBBox null>>setpagedevice"' \
  -e '/^\*PageRegion A4\//a *PageRegion Postcard/Postcard: "<</PageSize['"$postcard_points"']/ImagingBBox null>>setpagedevice"' \
  -e '/^\*ImageableArea A4\//a *ImageableArea Postcard/Postcard: "0 0 '"$postcard_points"'"' \
  -e '/^\*PaperDimension A4\//a *PaperDimension Postcard/Postcard: "'"$postcard_points"'"' \
  -e 's/^\*Default\(PageSize\|PageRegion\|ImageableArea\|PaperDimension\): A4$/*Default\1: Postcard/' \
  -e '/^\*CloseUI: \*PageSize$/r '"$input_slot" \
  "$cups_pdf_ppd" >"$postcard_ppd"
if [ "$(grep -c '^\*[A-Za-z]* Postcard/' "$postcard_ppd")" -ne 4 ] ||
  [ "$(grep -c '^\*Default[A-Za-z]*: Postcard$' "$postcard_ppd")" -ne 4 ] ||
  ! grep -q '^\*DefaultInputSlot: Auto$' "$postcard_ppd"; then
  echo "cups-test-queues.sh: could not add the postcard size and paper source to $cups_pdf_ppd" >&2
  exit 1
fi

# Adds the queue unless it already stands with this PPD and renderer, enabled and accepting
# jobs. The PDF a program sends goes to PostScript for cups-pdf; pdftocairo keeps the fonts'
# Unicode map there, so pdftotext reads the printed Japanese back (the default Ghostscript
# renderer turns it into Type 3 glyphs without their text).
add_queue() {
  local name=$1 ppd=$2
  if lpstat -p "$name" 2>/dev/null | grep -q enabled &&
    lpstat -a "$name" 2>/dev/null | grep -q "accepting requests" &&
    lpoptions -p "$name" 2>/dev/null | grep -qw "pdftops-renderer=pdftocairo" &&
    cmp -s "$ppd" "/etc/cups/ppd/$name.ppd"; then
    return
  fi
  lpadmin -p "$name" -E -v cups-pdf:/ -P "$ppd" -o pdftops-renderer-default=pdftocairo
}
add_queue pktovari-pdf "$cups_pdf_ppd"
add_queue pktovari-postcard "$postcard_ppd"
if ! lpstat -a pktovari-refusing 2>/dev/null | grep -q "not accepting requests"; then
  lpadmin -p pktovari-refusing -E -v cups-pdf:/ -P "$cups_pdf_ppd"
  cupsreject -r "refused for the tests" pktovari-refusing
fi

# Never fails this script: its queues are optional.
"$(dirname "$0")/cups-real-queues.sh" || echo "cups-test-queues.sh: the driverless and inkjet queues could not be set up" >&2

echo "export PKTOVARI_PDF_FOLDER=$pdf_folder"
