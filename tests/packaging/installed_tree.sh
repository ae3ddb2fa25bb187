#!/usr/bin/env bash
# Installs the build into a private DESTDIR, as a distribution would
# (prefix /usr) and as a user would (prefix /opt/vellmoor-archive), and
# checks what a desktop relies on: exactly the expected files, a desktop
# entry and AppStream metadata their validators accept, every icon a PNG of
# its stated size, a manual page that renders without warnings, and an
# installed program that is the build's own and whose window carries the
# WM_CLASS its desktop entry names, and which in a Wayland session opens its
# window on Wayland itself under the entry's id.
BUILD=${1:?build directory}
here=$(dirname "$0")
source "$here/../e2e/lib/program.bash"
source "$here/installed_files.bash"
need cmake desktop-file-validate appstreamcli man identify pngcheck xprop weston

# desktop_field FILE KEY: the value of KEY in the entry's main group.
desktop_field() {
  sed -n "s/^$2=//p" "$1" | head -n 1
}

# check_tree ROOT PREFIX BINDIR EXEC: the install below ROOT/PREFIX.
check_tree() {
  local root=$1 prefix=$2 bindir=$3 exec=$4
  local top=$root$prefix
  local entry=$top/share/applications/$APP_ID.desktop

  diff -u <(installed_files "$bindir") <(cd "$top" && find . -type f -printf '%P\n' | LC_ALL=C sort) ||
    fail "$prefix: the installed files differ from the expected ones"

  local complaints
  complaints=$(desktop-file-validate "$entry" 2>&1) || fail "$prefix: desktop entry rejected: $complaints"
  [ -z "$complaints" ] || fail "$prefix: desktop-file-validate complains: $complaints"
  [ "$(desktop_field "$entry" Exec)" = "$exec" ] || fail "$prefix: Exec is '$(desktop_field "$entry" Exec)', not '$exec'"
  [ "$(desktop_field "$entry" Icon)" = "$APP_ID" ] || fail "$prefix: Icon is not the application id"

  local report
  report=$(appstreamcli validate-tree --no-net "$top" 2>&1) || fail "$prefix: AppStream validation failed: $report"
  if grep -E '^[[:space:]]*[EW]: ' <<<"$report"; then fail "$prefix: AppStream reports errors or warnings"; fi

  local side icon
  for side in "${ICON_SIDES[@]}"; do
    icon=$top/share/icons/hicolor/${side}x${side}/apps/$APP_ID.png
    pngcheck -q "$icon" >/dev/null || fail "$prefix: ${side}px icon: $(pngcheck "$icon")"
    [ "$(identify -format '%m %w %h' "$icon")" = "PNG $side $side" ] ||
      fail "$prefix: ${side}px icon is $(identify -format '%m %w %h' "$icon")"
    # Decoding every pixel yields side x side RGBA pixels.
    [ "$(convert "$icon" rgba:- | wc -c)" = $((side * side * 4)) ] || fail "$prefix: ${side}px icon does not decode"
  done

  local page=$top/share/man/man6/vellmoor-archive.6.gz warnings text
  warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || fail "$prefix: man cannot render the page"
  [ -z "$warnings" ] || fail "$prefix: the manual page renders with warnings: $warnings"
  text=$(MANWIDTH=80 man -l "$page" 2>/dev/null)
  local heading
  for heading in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS 'EXIT STATUS'; do
    grep -q "^$heading\$" <<<"$text" || fail "$prefix: the manual page has no $heading section"
  done

  cmp "$BUILD/vellmoor-archive" "$top/$bindir/vellmoor-archive" ||
    fail "$prefix: the installed program is not the build's"
}

root=$E2E_TMP/root
DESTDIR=$root cmake --install "$BUILD" --prefix /usr >/dev/null
check_tree "$root" /usr bin vellmoor-archive
DESTDIR=$root cmake --install "$BUILD" --prefix /opt/vellmoor-archive >/dev/null
check_tree "$root" /opt/vellmoor-archive bin /opt/vellmoor-archive/bin/vellmoor-archive

# The installed program runs. Started under another name, its window still
# carries the class the desktop entry expects, so launchers and docks match
# the two whatever the program file is called.
ln -s "$root/usr/bin/vellmoor-archive" "$E2E_TMP/renamed-archive"
start_program "$E2E_TMP/renamed-archive"
wm_class=$(xprop -id "$WIN" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
expected=$(desktop_field "$root/usr/share/applications/$APP_ID.desktop" StartupWMClass)
[ "$expected" = "$WM_CLASS" ] || fail "the desktop entry's StartupWMClass is '$expected', not '$WM_CLASS'"
[ "$wm_class" = "$expected" ] || fail "WM_CLASS class is '$wm_class', the desktop entry says '$expected'"
press "$WIN" alt+F4
await_exit
[ "$APP_CODE" = 0 ] || fail "the installed program ended with code $APP_CODE"

# In a Wayland session, where the session gives its programs both a Wayland
# and an X display, the installed program opens its window on Wayland
# natively (the X display would reach it only through the compositor's X
# server, which enlarges a 1x window at a scale above 1), and names itself
# by the desktop entry's id, by which the compositor finds the entry.
source "$here/../e2e/lib/wayland.bash"
x_display=$DISPLAY
start_weston 1 1280x800
env -u QT_QPA_PLATFORM DISPLAY="$x_display" XDG_SESSION_TYPE=wayland WAYLAND_DEBUG=client \
  "$E2E_TMP/renamed-archive" >/dev/null 2>"$E2E_TMP/wayland.err" &
E2E_PIDS+=($!)
wait_for 15 grep -q "set_app_id(\"$APP_ID\")" "$E2E_TMP/wayland.err" ||
  fail "in a Wayland session the installed program opened no Wayland window named $APP_ID:"$'\n'"$(grep -v '^\[' "$E2E_TMP/wayland.err" | head)"
echo "PASS"
