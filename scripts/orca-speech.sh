#!/bin/sh
# Runs one lookup with the screen reader Orca listening and prints what Orca had the
# speech server say. Needs the Debian packages orca, speech-dispatcher, xvfb, dbus,
# at-spi2-core and python3-pyatspi (not installed by install-deps.sh: this is a
# developer's look, not a test). Argument: the built program, default build/tarvel.
# Nothing is played: speech-dispatcher's output module appends each text to a file.
set -eu
program=$(realpath "${1:-build/tarvel}")
root=$(cd "$(dirname "$0")/.." && pwd)
for tool in orca speech-dispatcher xvfb-run dbus-run-session; do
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
GenericExecuteSynth "echo \\'\$DATA\\' >> $scratch/spoken.txt"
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
/usr/bin/python3 $root/tests/shell/atspi_lookup.py $program
# Orca speaks once its event queue reaches the notification.
for i in \$(seq 100); do grep -qa 'РОССИЯ' $scratch/spoken.txt 2>/dev/null && break; sleep 0.1; done
kill \$orca \$(cat $scratch/run/speech-dispatcher/pid/speech-dispatcher.pid) 2>/dev/null || true
SESSION
xvfb-run -a dbus-run-session -- sh "$scratch/session.sh" 2>/dev/null | grep -v '^SpiRegistry'
echo "--- what the speech server was asked to say:"
cat "$scratch/spoken.txt"
