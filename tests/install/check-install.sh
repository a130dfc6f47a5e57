#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what arrives: the programs run from there
# and make the same map as the build tree's copy, the manual pages format cleanly and name every
# command and option, the desktop entry and the MIME type are valid and agree, the icons have
# their sizes. Then, when dpkg-deb is there, builds the Debian package and checks its control
# fields and that it holds exactly the installed files.
#   check-install.sh BUILD_DIR SOURCE_DIR VERSION yes|no(desktop program built) BUILT_TERRIVOX
set -euo pipefail
build=$1 source=$2 version=$3 desktop=$4 built=$5

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/usr
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >/dev/null

expected=(bin/terrivox share/man/man1/terrivox.1.gz share/doc/terrivox32/README.md)
desktop_files=(bin/terrivox32 share/man/man1/terrivox32.1.gz
               share/applications/terrivox32.desktop share/mime/packages/terrivox32.xml
               share/icons/hicolor/48x48/apps/terrivox32.png
               share/icons/hicolor/128x128/apps/terrivox32.png
               share/icons/hicolor/256x256/apps/terrivox32.png
               share/terrivox32/Default.vxp)
if [ "$desktop" = yes ]; then
  expected+=("${desktop_files[@]}")
else
  for f in "${desktop_files[@]}"; do
    [ ! -e "$prefix/$f" ] || fail "$f installed without the desktop program"
  done
fi
for f in "${expected[@]}"; do [ -f "$prefix/$f" ] || fail "$f not installed"; done
for f in bin/terrivox bin/terrivox32; do
  [ ! -e "$prefix/$f" ] || [ -x "$prefix/$f" ] || fail "$f is not executable"
done

# The installed tool: its version, and a map byte for byte the build tree's.
out=$("$prefix/bin/terrivox" --version) || fail "terrivox --version exits $?"
[ "$out" = "terrivox $version" ] || fail "terrivox --version prints '$out'"
if [ "$desktop" = yes ]; then
  out=$(QT_QPA_PLATFORM=offscreen "$prefix/bin/terrivox32" --version) ||
    fail "terrivox32 --version exits $?"
  [ "$out" = "terrivox32 $version" ] || fail "terrivox32 --version prints '$out'"
fi
mkdir "$scratch/run"
(cd "$scratch/run" && "$prefix/bin/terrivox" generate --seed 7 --output installed.pud --quiet \
   >/dev/null) || fail "the installed terrivox generate failed"
(cd "$scratch/run" && "$built" generate --seed 7 --output built.pud --quiet >/dev/null)
cmp -s "$scratch/run/installed.pud" "$scratch/run/built.pud" ||
  fail "the installed terrivox makes another map than the built one"
"$prefix/bin/terrivox" info "$scratch/run/installed.pud" >/dev/null ||
  fail "the installed terrivox info cannot read its map"

# Manual pages: no formatter warnings, the version of the build, every command and option.
pages=(terrivox)
[ "$desktop" = yes ] && pages+=(terrivox32)
for page in "${pages[@]}"; do
  man=$scratch/$page.1
  gzip -dc "$prefix/share/man/man1/$page.1.gz" > "$man" ||
    { fail "$page.1.gz is not gzip"; continue; }
  grep -q "^\.TH ${page^^} 1 \"[0-9-]*\" \"Terrivox32 $version\"" "$man" ||
    fail "$page.1: title line"
  for section in NAME SYNOPSIS DESCRIPTION "EXIT STATUS" FILES EXAMPLES; do
    grep -q "^\.SH \"\?$section\"\?$" "$man" || fail "$page.1 has no $section section"
  done
  if command -v groff >/dev/null; then
    warnings=$(groff -man -ww -z "$man" 2>&1)
    [ -z "$warnings" ] || fail "$page.1: $warnings"
  fi
done
# What the page says of terrivox against what its --help offers: troff writes '-' as '\-'.
text=$(sed 's/\\-/-/g' "$scratch/terrivox.1")
# Every command and subcommand the help lists, "config" then "config defaults" and so on.
subcommands() {
  "$prefix/bin/terrivox" "$@" --help | sed -n '/^Subcommands:/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p'
}
commands=()
for command in $(subcommands); do
  commands+=("$command")
  for sub in $(subcommands "$command"); do commands+=("$command $sub"); done
done
[ ${#commands[@]} -ge 8 ] || fail "the help lists only these commands: ${commands[*]}"
for command in "${commands[@]}"; do
  grep -q "^\.SS \"$command\b" <<<"$text" || fail "terrivox.1 has no section for '$command'"
  read -ra words <<<"$command"
  # The option lines of the help: "  -o,--output TEXT ...", "  --warnings Excludes: ...".
  for option in $("$prefix/bin/terrivox" "${words[@]}" --help | sed -n 's/^  \(-[^ ]*\).*/\1/p' |
                  tr ',' '\n'); do
    [ "$option" = -h ] || [ "$option" = --help ] && continue
    grep -q -- "$option\b" <<<"$text" || fail "terrivox.1 does not mention '$command $option'"
  done
done
grep -q -- "--version" <<<"$text" || fail "terrivox.1 does not mention --version"
for status in 0 1 2 3; do
  grep -A1 '^\.SH "EXIT STATUS"' -A40 <<<"$text" | grep -q "^\.B $status$" ||
    fail "terrivox.1 does not explain exit status $status"
done

# Desktop entry and MIME type: valid, and pointing at each other, the program and the icon.
entry=$source/data/terrivox32.desktop
mime=$source/data/terrivox32-mime.xml
if [ "$desktop" = yes ]; then
  entry=$prefix/share/applications/terrivox32.desktop
  mime=$prefix/share/mime/packages/terrivox32.xml
fi
if command -v desktop-file-validate >/dev/null; then
  report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $report"
  ! grep -q "error:" <<<"$report" || fail "desktop-file-validate: $report"
else
  fail "desktop-file-validate not found (desktop-file-utils)"
fi
key() { sed -n "s/^$1=//p" "$entry"; }
[ "$(key Exec)" = "terrivox32 %f" ] || fail "desktop entry Exec is '$(key Exec)'"
[ "$(key Icon)" = terrivox32 ] || fail "desktop entry Icon is '$(key Icon)'"
[ "$(key MimeType)" = "application/x-terrivox-config;" ] || fail "desktop entry MimeType"
for c in Game Utility; do grep -q "^Categories=.*\b$c;" "$entry" || fail "not in category $c"; done
if command -v update-mime-database >/dev/null; then
  mkdir -p "$scratch/mime/packages"
  cp "$mime" "$scratch/mime/packages/terrivox32.xml"
  report=$(XDG_DATA_DIRS=$scratch update-mime-database "$scratch/mime" 2>&1) ||
    fail "update-mime-database: $report"
  [ -z "$report" ] || fail "update-mime-database: $report"
  grep -qx "50:application/x-terrivox-config:\*.vxp" "$scratch/mime/globs2" ||
    fail "no *.vxp glob for application/x-terrivox-config: $(cat "$scratch/mime/globs2")"
  grep -qx "application/x-terrivox-config:terrivox32" "$scratch/mime/icons" ||
    fail "the MIME type does not take the program's icon"
else
  fail "update-mime-database not found (shared-mime-info)"
fi

# Icons: PNG files of their size (width and height are bytes 16 to 23 of the header).
for size in 48 128 256; do
  icon=$source/data/icons/terrivox32-$size.png
  [ "$desktop" = yes ] && icon=$prefix/share/icons/hicolor/${size}x${size}/apps/terrivox32.png
  header=$(od -An -tx1 -N24 "$icon" | tr -d ' \n')
  printf -v want '89504e470d0a1a0a0000000d49484452%08x%08x' "$size" "$size"
  [ "$header" = "$want" ] || fail "$icon is not a $size by $size PNG"
done

# The first start's settings: the four-player example, a configuration the tool reads.
if [ "$desktop" = yes ]; then
  default=$prefix/share/terrivox32/Default.vxp
  cmp -s "$default" "$source/examples/four-players.vxp" ||
    fail "the installed Default.vxp is not examples/four-players.vxp"
  players=$("$prefix/bin/terrivox" config show "$default" NumberOfPlayers 2>&1) ||
    fail "terrivox cannot read the installed Default.vxp: $players"
  [[ "$players" == *4* ]] || fail "the installed Default.vxp has not four players: $players"
fi

# The package: control fields, the libraries worked out by dpkg-shlibdeps, the same files.
if command -v dpkg-deb >/dev/null && command -v dpkg-shlibdeps >/dev/null; then
  cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/package" \
        >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
  deb=$scratch/package/terrivox32_${version}_$(dpkg --print-architecture).deb
  if [ -f "$deb" ]; then
    info=$(dpkg-deb --info "$deb")
    for field in "Package: terrivox32" "Version: $version" "Section: games" \
                 "Maintainer: .*<.*@.*>" \
                 "Depends: .*libc6" "Depends: .*libpng" "Description: random map generator"; do
      grep -q "^ $field" <<<"$info" || fail "package control has no '$field': $info"
    done
    dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' | sort \
      > "$scratch/packaged"
    (cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort) > "$scratch/installed"
    diff "$scratch/installed" "$scratch/packaged" >&2 || fail "the package holds other files"
  else
    fail "cpack made no $deb: $(ls "$scratch/package")"
  fi
else
  echo "dpkg-deb or dpkg-shlibdeps not found: the package is not checked"
fi

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
echo "installed and packaged files check out"
