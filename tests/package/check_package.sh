#!/usr/bin/env bash
# The Debian package as a user gets it: made with CPack in a build folder, unpacked into a
# temporary root, and checked there. Both programs answer --version from the unpacked tree
# without a display; the desktop entry and the metainfo pass their validators; lintian finds no
# errors; and the desktop entry, started by `gio launch` from the unpacked tree with a file and a
# folder, starts the program with both selected.
#
# Usage: tests/package/check_package.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build}")
app_id=org.halcyonparcels.Halcyonparcels

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
pass() { echo "ok: $*"; }
skip() { echo "skipped: $*"; }

work=$(mktemp -d "${TMPDIR:-/tmp}/hp-package-XXXXXX")
trap 'rm -rf "$work"' EXIT

# Made afresh, so that a package left from an older build cannot pass for this one.
rm -f "$build"/halcyonparcels_*.deb
(cd "$build" && cpack -G DEB >"$work/cpack.log" 2>&1) || {
  cat "$work/cpack.log" >&2
  echo "FAIL: cpack -G DEB" >&2
  exit 1
}
debs=("$build"/halcyonparcels_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: no single .deb in $build" >&2; exit 1; }
deb=${debs[0]}
pass "cpack made $(basename "$deb")"

root=$work/root
dpkg-deb -x "$deb" "$root"
usr=$root/usr

for f in \
  bin/halcyonparcels bin/halcyonparcels-cli \
  share/applications/$app_id.desktop \
  share/metainfo/$app_id.metainfo.xml \
  share/icons/hicolor/scalable/apps/$app_id.svg \
  share/icons/hicolor/48x48/apps/$app_id.png \
  share/icons/hicolor/256x256/apps/$app_id.png \
  share/man/man1/halcyonparcels.1.gz share/man/man1/halcyonparcels-cli.1.gz \
  share/bash-completion/completions/halcyonparcels-cli \
  lib/systemd/user/halcyonparcels-receive.service \
  share/doc/halcyonparcels/copyright share/doc/halcyonparcels/changelog.gz \
  share/halcyonparcels/translations/halcyonparcels_{de,fr,es,pt_BR,ar}.qm; do
  [ -f "$usr/$f" ] || fail "the package lacks /usr/$f"
done
pass "the package holds the programs and the installed files"

depends=$(dpkg-deb -f "$deb" Depends)
case $depends in
  *libqt6widgets6*libstdc++6*) pass "Depends from shlibdeps: $depends" ;;
  *) fail "Depends does not name the linked libraries: '$depends'" ;;
esac
# The platform layer's libraries: GLib (the settings file, the text conversions) and libsystemd
# (sd-bus, for the keep-awake lock).
for library in libglib2.0-0 libsystemd0; do
  case $depends in
    *"$library"*) pass "Depends names $library" ;;
    *) fail "Depends does not name $library: '$depends'" ;;
  esac
done

# --version must answer without a display: no DISPLAY, no WAYLAND_DISPLAY, and Qt pointed at
# X11, which would abort if anything reached for it.
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb)
expect_output() {
  local expected=$1 program=$2
  shift 2
  local got status=0
  got=$("${no_display[@]}" "$usr/bin/$program" "$@" 2>&1) || status=$?
  if [ "$status" -eq 0 ] && [ "$got" = "$expected" ]; then
    pass "$program $*, without a display: $got"
  else
    fail "'$program $*' printed '$got' (status $status), expected '$expected'"
  fi
}
expect_output "halcyonparcels-cli 3.0" halcyonparcels-cli --version
expect_output "halcyonparcels 3.0" halcyonparcels --version
if "${no_display[@]}" "$usr/bin/halcyonparcels" --help | grep -q '^Usage: halcyonparcels \[OPTION...\] \[FILE...\]$'; then
  pass "halcyonparcels --help"
else
  fail "halcyonparcels --help shows no usage line"
fi

if desktop-file-validate "$usr/share/applications/$app_id.desktop"; then
  pass "desktop-file-validate"
else
  fail "desktop-file-validate"
fi
if appstreamcli validate --no-net "$usr/share/metainfo/$app_id.metainfo.xml" >"$work/appstream.log" 2>&1; then
  pass "appstreamcli validate --no-net"
else
  cat "$work/appstream.log" >&2
  fail "appstreamcli validate --no-net"
fi

if command -v lintian >/dev/null; then
  # lintian warns when run as root; that line is about the caller, not the package.
  lintian "$deb" 2>&1 | grep -v 'running with root privileges' >"$work/lintian.log" || true
  if grep -q '^E:' "$work/lintian.log"; then
    cat "$work/lintian.log" >&2
    fail "lintian reports errors"
  else
    pass "lintian: no errors$(grep -c '^W:' "$work/lintian.log" | sed 's/^0$//; s/.\+/, & warnings/')"
    grep '^W:' "$work/lintian.log" || true
  fi
else
  skip "lintian is not installed"
fi

if bash -n "$usr/share/bash-completion/completions/halcyonparcels-cli"; then
  pass "bash completion parses"
else
  fail "bash completion does not parse"
fi
if [ -f /usr/share/bash-completion/bash_completion ]; then
  offered=$(bash -c '
    source /usr/share/bash-completion/bash_completion
    source "$1"
    COMP_WORDS=(halcyonparcels-cli re); COMP_CWORD=1; COMP_LINE="halcyonparcels-cli re"
    COMP_POINT=${#COMP_LINE}
    _halcyonparcels_cli halcyonparcels-cli re halcyonparcels-cli
    echo "${COMPREPLY[*]}"' _ "$usr/share/bash-completion/completions/halcyonparcels-cli")
  [ "$offered" = "receive" ] && pass "bash completion completes 're' to 'receive'" ||
    fail "bash completion offered '$offered' for 're'"
else
  skip "bash-completion is not installed, so the completion is only parsed"
fi

# The desktop entry, launched as a desktop does it, from the unpacked tree with a file (a space
# in its name) and a folder. The program starts offscreen in network and pid namespaces of its
# own: its server and its discovery datagrams stay in there, and when the namespace's first
# process ends, the kernel ends the program with it.
launch() {
  local session=$work/session
  mkdir -p "$session"/{home,config,data,run,files/Folder}
  chmod 700 "$session/run"
  echo hello >"$session/files/a report.txt"
  local launcher=(unshare --net --pid --fork)
  [ "$(id -u)" -eq 0 ] || launcher=(unshare --map-root-user --net --pid --fork)
  if ! "${launcher[@]}" true 2>/dev/null; then
    skip "the desktop entry launch: no network and pid namespaces can be made here (${launcher[*]})"
    return
  fi
  if ! command -v gio >/dev/null; then
    fail "gio (package libglib2.0-bin) is not installed"
    return
  fi
  env -i PATH="$usr/bin:/usr/bin:/bin" HOME="$session/home" \
    XDG_CONFIG_HOME="$session/config" XDG_DATA_HOME="$session/data" \
    XDG_RUNTIME_DIR="$session/run" XDG_DATA_DIRS="$usr/share" LANG=C.UTF-8 \
    QT_QPA_PLATFORM=offscreen HALCYONPARCELS_TRACE="$session/trace" \
    "${launcher[@]}" bash -c '
      gio launch "$1/share/applications/$2.desktop" "$3/files/a report.txt" "$3/files/Folder" ||
        exit 1
      # The main window is up once the trace reaches the sockets library and the banner.
      for _ in $(seq 300); do
        grep -q "^WSAStartup OK" "$3/trace" 2>/dev/null && exit 0
        sleep 0.1
      done
      exit 2' _ "$usr" "$app_id" "$session" >"$session/launch.log" 2>&1 || {
    cat "$session/launch.log" "$session/trace" >&2 2>/dev/null
    fail "gio launch of the desktop entry did not start the program"
    return
  }
  if grep -qxF "Selected from the command line: $session/files/a report.txt" "$session/trace" &&
     grep -qxF "Selected from the command line: $session/files/Folder" "$session/trace"; then
    pass "gio launch of the desktop entry started the program with the file and the folder selected"
  else
    cat "$session/trace" >&2
    fail "the launched program did not select the file and the folder"
  fi
}
launch

if [ "$failures" -gt 0 ]; then
  echo "$failures package check(s) failed" >&2
  exit 1
fi
echo "The package passed its checks."
