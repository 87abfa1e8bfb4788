#!/bin/sh
# Runs the program with the screen reader Orca listening and prints what Orca had the
# speech server say, each text with the time it was said. Needs the Debian packages
# orca, speech-dispatcher, xvfb, xdotool, dbus, at-spi2-core and python3-pyatspi (not
# installed by install-deps.sh: this is a developer's look, not a test).
#
#   sh scripts/orca-speech.sh [PROGRAM] [lookup|postal]
#
# lookup (the default): one barcode lookup, its answer spoken. postal: opens the
# postal-code list and types 190000 into it, and says how long Orca took to speak after
# the opening and after each key. PROGRAM defaults to build/tarvel.
# Nothing is played: speech-dispatcher's output module appends each text to a file.
set -eu
program=$(realpath "${1:-build/tarvel}")
scenario=${2:-lookup}
root=$(cd "$(dirname "$0")/.." && pwd)
for tool in orca speech-dispatcher xvfb-run dbus-run-session xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 1; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p -m 700 "$scratch/run"
mkdir -p "$scratch/speechd/modules" "$scratch/log"
cat > "$scratch/speechd/speechd.conf" <<CONF
AddModule "tofile" "sd_generic" "tofile.conf"
DefaultModule tofile
DefaultLanguage "ru"
LanguageDefaultModule "ru" "tofile"
AudioOutputMethod "alsa"
AudioALSADevice "null"
CONF
cat > "$scratch/speechd/modules/tofile.conf" <<CONF
GenericExecuteSynth "echo \$(date +%s.%N) \\'\$DATA\\' >> $scratch/spoken.txt"
GenericLanguage "ru" "ru" "utf-8"
GenericLanguage "en" "en" "utf-8"
AddVoice "ru" "MALE1" "ru"
AddVoice "en" "MALE1" "en"
CONF
cat > "$scratch/session.sh" <<SESSION
#!/bin/sh
export HOME=$scratch XDG_RUNTIME_DIR=$scratch/run XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
/usr/libexec/at-spi-bus-launcher --launch-immediately &
speech-dispatcher -d -t 0 -C $scratch/speechd -L $scratch/log &
# Orca and the speech server come up before the program, as on a desktop.
for i in \$(seq 50); do [ -S $scratch/run/speech-dispatcher/speechd.sock ] && break; sleep 0.1; done
orca --replace --debug-file=$scratch/orca.debug > $scratch/orca.out 2>&1 &
orca=\$!
for i in \$(seq 100); do grep -qa 'Screen reader on' $scratch/spoken.txt 2>/dev/null && break; sleep 0.1; done
if [ "$scenario" = postal ]; then
  /usr/bin/python3 $root/tests/shell/orca_postal.py $program $scratch/spoken.txt
else
  /usr/bin/python3 $root/tests/shell/atspi_lookup.py $program
  # Orca speaks once its event queue reaches the notification.
  for i in \$(seq 100); do grep -qa 'РОССИЯ' $scratch/spoken.txt 2>/dev/null && break; sleep 0.1; done
fi
kill \$orca \$(cat $scratch/run/speech-dispatcher/pid/speech-dispatcher.pid) 2>/dev/null || true
SESSION
xvfb-run -a dbus-run-session -- sh "$scratch/session.sh" 2>/dev/null | grep -v '^SpiRegistry'
echo "--- what the speech server was asked to say:"
cat "$scratch/spoken.txt"
# TARVEL_ORCA_DEBUG=file keeps Orca's debug log (what it asked the program, and when).
[ -z "${TARVEL_ORCA_DEBUG:-}" ] || cp "$scratch/orca.debug" "$TARVEL_ORCA_DEBUG"
