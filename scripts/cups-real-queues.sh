#!/usr/bin/env bash
# Adds print queues of the kinds people have, for the print tests; run as root by
# cups-test-queues.sh once the scheduler runs. A second run changes nothing.
#
#   pktovari-everywhere  a driverless (IPP Everywhere) printer: ippeveprinter on the loopback
#                        address, port 8632, offering Japan's papers by their PWG names; CUPS
#                        makes the queue from the printer's own attributes (lpadmin -m everywhere).
#                        It keeps every job it receives, as PWG raster, in /var/spool/pktovari-ipp.
#   pktovari-inkjet      gutenprint's driver for an Epson inkjet (Expression Home XP-340); its
#                        printer data go, a file a job, to /var/spool/pktovari-inkjet/job_<id>.prn
#
# The inkjet queue prints to a backend of our own rather than a file: device, which would need
# FileDevice Yes in cups-files.conf and writes every job over the last one; the backend keeps
# each job under its CUPS job number.
set -euo pipefail

readonly ipp_port=8632
readonly ipp_uri="ipp://127.0.0.1:$ipp_port/ipp/print"
readonly ipp_spool=/var/spool/pktovari-ipp
readonly ipp_state=/run/pktovari-ipp
readonly ipp_conf="$(dirname "$0")/everywhere-printer.conf"
readonly inkjet_spool=/var/spool/pktovari-inkjet
readonly inkjet_model=gutenprint.5.3://escp2-xp340/expert
readonly backend=/usr/lib/cups/backend/pktovari-file

if [ "$(id -u)" -ne 0 ]; then
  echo "cups-real-queues.sh: run as root" >&2
  exit 1
fi

failed=0

# Whether the queue stands enabled, accepting jobs, on this device.
queue_stands() {
  local name=$1 uri=$2
  lpstat -v "$name" 2>/dev/null | grep -q ": $uri\$" &&
    lpstat -p "$name" 2>/dev/null | grep -q enabled &&
    lpstat -a "$name" 2>/dev/null | grep -q "accepting requests"
}

# The printer listens on its port.
printer_answers() { (exec 3<>"/dev/tcp/127.0.0.1/$ipp_port") 2>/dev/null; }

# The driverless printer's message bus answers.
bus_answers() {
  timeout 5 dbus-send --bus="unix:path=$ipp_state/bus" --print-reply --dest=org.freedesktop.DBus \
    / org.freedesktop.DBus.GetId >/dev/null 2>&1
}

# --- The driverless printer ---
# ippeveprinter cannot start without DNS-SD, which it reaches over the system's D-Bus; a bus of
# its own, with no Avahi on it, lets it start and advertise nothing (-r off).
start_driverless_printer() {
  mkdir -p "$ipp_spool" "$ipp_state"
  chmod 755 "$ipp_spool"
  # The printer numbers its jobs from 1 again, so an earlier printer's jobs would be overwritten
  # under their names: they are taken away, and so are the jobs still queued for it, which
  # would reach it ahead of the tests' own.
  find "$ipp_spool" -maxdepth 1 -type f -delete
  cancel -a pktovari-everywhere 2>/dev/null || true
  cp "$ipp_conf" "$ipp_state/printer.conf"
  # A bus that does not answer, such as the socket a machine started again still holds, is made
  # anew.
  if ! bus_answers; then
    rm -f "$ipp_state/bus"
    dbus-daemon --session --address="unix:path=$ipp_state/bus" --fork --print-pid >"$ipp_state/bus.pid"
    for _ in $(seq 25); do
      [ -S "$ipp_state/bus" ] && break
      sleep 0.2
    done
  fi
  # Detached from this script's output and session, so nothing waits on it.
  DBUS_SYSTEM_BUS_ADDRESS="unix:path=$ipp_state/bus" setsid ippeveprinter \
    -a "$ipp_state/printer.conf" -n localhost -p "$ipp_port" -r off -k -d "$ipp_spool" \
    pktovari-everywhere </dev/null >"$ipp_state/printer.log" 2>&1 &
  echo $! >"$ipp_state/printer.pid"
  for _ in $(seq 25); do
    printer_answers && return 0
    sleep 0.2
  done
  return 1
}

# A queue made or a printer started in this run stands only once a job has gone through it to
# the printer: one line of text, which the printer must keep within a minute and a half.
reaches_the_printer() {
  local title="pktovari-setup-$$"
  printf 'pktovari\n' | lp -d pktovari-everywhere -t "$title" >/dev/null || return 1
  for _ in $(seq 450); do
    compgen -G "$ipp_spool/*$title*.urf" >/dev/null && return 0
    sleep 0.2
  done
  return 1
}

# A printer started with other papers is started anew, and its queue made again from it.
if printer_answers && ! cmp -s "$ipp_conf" "$ipp_state/printer.conf"; then
  kill "$(cat "$ipp_state/printer.pid" 2>/dev/null)" 2>/dev/null || true
  sleep 1
  lpadmin -x pktovari-everywhere 2>/dev/null || true
fi
if ! command -v ippeveprinter >/dev/null; then
  echo "cups-real-queues.sh: ippeveprinter is missing (cups-ipp-utils)" >&2
  failed=1
else
  made=no
  if ! printer_answers; then
    made=yes
    start_driverless_printer || failed=1
  fi
  if [ "$failed" -ne 0 ]; then
    # A queue kept from an earlier start would take jobs that no printer receives.
    lpadmin -x pktovari-everywhere 2>/dev/null || true
    echo "cups-real-queues.sh: ippeveprinter did not start; see $ipp_state/printer.log" >&2
  elif ! queue_stands pktovari-everywhere "$ipp_uri"; then
    made=yes
    # The explicit ipp:// address needs no DNS-SD lookup.
    lpadmin -p pktovari-everywhere -v "$ipp_uri" -m everywhere -E || failed=1
  fi
  # A queue whose jobs never reach the printer is taken away, with what the print system and the
  # printer said, so that the tests that print on it skip instead of waiting for each job.
  if [ "$failed" -eq 0 ] && [ "$made" = yes ] && ! reaches_the_printer; then
    echo "cups-real-queues.sh: a job did not reach the driverless printer; its queue is left out" >&2
    lpstat -l -o -p pktovari-everywhere >&2 || true
    tail -n 30 "$ipp_state/printer.log" >&2 || true
    cancel -a pktovari-everywhere 2>/dev/null || true
    lpadmin -x pktovari-everywhere 2>/dev/null || true
    failed=1
  fi
fi

# --- The inkjet ---
mkdir -p "$inkjet_spool"
chmod 1777 "$inkjet_spool"
cat >"$backend.new" <<BACKEND
#!/bin/sh
# pktovari's test output: each job's printer data whole in $inkjet_spool/job_<id>.prn.
if [ \$# -eq 0 ]; then
  echo 'file pktovari-file "Unknown" "pktovari test output"'
  exit 0
fi
umask 022
out=$inkjet_spool/job_\$1
if [ \$# -ge 6 ]; then cat "\$6"; else cat; fi >"\$out.part" && mv "\$out.part" "\$out.prn"
BACKEND
chmod 755 "$backend.new"
if cmp -s "$backend.new" "$backend"; then rm "$backend.new"; else mv "$backend.new" "$backend"; fi
if ! lpinfo -m 2>/dev/null | grep -q "^$inkjet_model "; then
  echo "cups-real-queues.sh: gutenprint's $inkjet_model is missing (printer-driver-gutenprint)" >&2
  failed=1
elif ! queue_stands pktovari-inkjet pktovari-file:/; then
  lpadmin -p pktovari-inkjet -E -v pktovari-file:/ -m "$inkjet_model" 2>/dev/null || failed=1
fi

exit "$failed"
