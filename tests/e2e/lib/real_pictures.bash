# Helpers for end-to-end checks on the program's real pictures: decode a
# payload with picture-tool, take settled screenshots, and compare the screen
# with a decoded picture at chosen points. Source after lib/x11.bash; needs
# BUILD (the build directory) and E2E_TMP.

PAYLOADS="$BUILD/assets/payloads"
E2E_LIB=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# decode NAME: the picture NAME.Picture decoded on its own, as a PAM file
# path (RGB, or RGB_ALPHA for PNG pictures).
decode() {
  local out="$E2E_TMP/$1.pam"
  [ -s "$out" ] || "$BUILD/picture-tool" decode "$PAYLOADS/$1.Picture" >"$out" || fail "cannot decode $1"
  echo "$out"
}

# shoot WINDOW FILE.png: a screenshot once two in a row agree (the repaint
# after a click has landed), at most about 5 s. Shots are taken as PPM, which
# is quick to write; the settled one is kept as a PNG to look at.
shoot() {
  local previous="$E2E_TMP/previous.ppm" current="$E2E_TMP/current.ppm" tries
  import -window "$1" "$previous" || fail "no screenshot"
  for tries in $(seq 25); do
    sleep 0.2
    import -window "$1" "$current" || fail "no screenshot"
    if cmp -s "$previous" "$current"; then
      convert "$current" -define png:compression-level=1 "$2"
      return 0
    fi
    mv "$current" "$previous"
  done
  fail "the window kept changing"
}

# crop IMAGE W H X Y OUT: a rectangle of IMAGE.
crop() {
  convert "$1" -crop "${2}x${3}+${4}+${5}" +repage "$6"
}

# same_pixels A B: whether two images are identical.
same_pixels() {
  [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]
}

# probe IMAGE DX DY X,Y...: one line "alpha rrggbb" per point (shifted by
# -DX,-DY). A PAM image (picture-tool's) is read as it is; any other is first
# written as PAM, so neither needs one ImageMagick's expression language.
probe() {
  local image=$1
  shift
  if [ "$(head -c 2 "$image")" != P7 ]; then
    local pam="$E2E_TMP/probe.pam"
    convert "$image" "pam:$pam" || fail "cannot read $image"
    image=$pam
  fi
  python3 "$E2E_LIB/pixels.py" "$image" "$@"
}

# expect_picture SHOT PICTURE LEFT TOP WHAT X,Y...: at each window point X,Y
# the screenshot shows the decoded PICTURE (placed with its top-left corner at
# LEFT,TOP) where the picture is opaque; points where it is not are skipped,
# and at least one point must be checked.
expect_picture() {
  local shot=$1 picture=$2 left=$3 top=$4 what=$5 checked=0 i
  shift 5
  local points=("$@") want got
  mapfile -t want < <(probe "$picture" "$left" "$top" "${points[@]}")
  mapfile -t got < <(probe "$shot" 0 0 "${points[@]}")
  for i in "${!points[@]}"; do
    [ "${want[i]%% *}" = 255 ] || continue
    [ "${got[i]#* }" = "${want[i]#* }" ] ||
      fail "$what at ${points[i]}: ${got[i]#* }, expected ${want[i]#* } (see $shot)"
    checked=$((checked + 1))
  done
  [ "$checked" -gt 0 ] || fail "$what: no opaque point among ${points[*]}"
}

# expect_clear PICTURE X,Y...: the picture is fully transparent at each point
# (for points that must show what lies beneath it).
expect_clear() {
  local picture=$1 points i
  shift
  points=("$@")
  mapfile -t found < <(probe "$picture" 0 0 "${points[@]}")
  for i in "${!points[@]}"; do
    [ "${found[i]%% *}" = 0 ] || fail "$picture is not clear at ${points[i]}"
  done
}
