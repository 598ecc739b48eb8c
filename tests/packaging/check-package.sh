#!/bin/bash
# Builds the Debian package from a build tree into a scratch directory and
# checks it as a user's apt and lintian would see it: the files it holds (and
# nothing of the build tree), their owners and modes, the control fields, the
# desktop entry and software-centre metadata through their validators, the
# manual page through man, and lintian: no errors, and every warning named in
# the README.
#   check-package.sh BUILD_DIR WORK_DIR SOURCE_DIR VERSION APP_ID
set -euo pipefail
build=$1 work=$2 source=$3 version=$4 id=$5
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$work/orbelin_${version}_amd64.deb
[ -f "$deb" ] || fail "no $deb; cpack wrote: $(ls "$work")"

# --- the files: exactly these, owned by root, with the modes Debian expects ----
expected=(
  usr/bin/Orbelin3
  usr/bin/orbelin-almanac
  usr/share/man/man1/orbelin-almanac.1.gz
  "usr/share/applications/$id.desktop"
  "usr/share/metainfo/$id.metainfo.xml"
  usr/share/man/man1/Orbelin3.1.gz
  usr/share/doc/orbelin/copyright
  usr/share/doc/orbelin/changelog.gz
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/orbelin.png")
done
listing=$(dpkg-deb -c "$deb")
files=$(awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' <<<"$listing" | sort)
want=$(printf '%s\n' "${expected[@]}" | sort)
[ "$files" = "$want" ] || fail "the package holds other files than expected:
$(diff <(echo "$want") <(echo "$files") || true)"
awk '$2 != "root/root" { print; bad = 1 } END { exit bad }' <<<"$listing" >&2 ||
  fail "entries not owned by root"
awk '($1 ~ /^d/ && $1 != "drwxr-xr-x") || ($1 ~ /^-/ && $6 ~ /^\.\/usr\/bin\// && $1 != "-rwxr-xr-x") ||
     ($1 ~ /^-/ && $6 !~ /^\.\/usr\/bin\// && $1 != "-rw-r--r--") { print; bad = 1 } END { exit bad }' \
  <<<"$listing" >&2 || fail "entries with unexpected modes"

root=$work/root
dpkg-deb -x "$deb" "$root"
# Nothing refers to the build or source tree, neither a search path of
# libraries nor a path in a file.
for program in Orbelin3 orbelin-almanac; do
  if readelf -d "$root/usr/bin/$program" | grep -E 'RPATH|RUNPATH' >&2; then fail "$program carries a library search path"; fi
  readelf -S "$root/usr/bin/$program" | grep -q '\.debug_info' && fail "$program is not stripped"
done
for tree in "$build" "$source"; do
  if found=$(grep -rlF "$tree" "$root"); then fail "files name $tree: $found"; fi
done

# --- the control fields ------------------------------------------------------------
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = orbelin ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = amd64 ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = science ] || fail "Section: $(field Section)"
[ "$(field Priority)" = optional ] || fail "Priority: $(field Priority)"
[[ "$(field Maintainer)" == *"<"*@*">" ]] || fail "Maintainer: $(field Maintainer)"
[[ "$(field Homepage)" == https://* ]] || fail "Homepage: $(field Homepage)"
[[ "$(field Description)" == "almanac of the Moon and the Sun"* ]] || fail "Description: $(field Description)"
depends=$(field Depends)
# From the binary (with the versions dpkg-shlibdeps finds) and named by hand
# (libical is loaded when a calendar is written, so no binary names it).
for dep in 'libc6 (>= ' 'libqt6core6 (>= ' 'libqt6gui6 (>= ' 'libqt6widgets6 (>= ' 'libstdc++6 (>= ' tzdata qt6-qpa-plugins libical3; do
  [[ ", $depends," == *", $dep"* ]] || fail "Depends lacks $dep: $depends"
done
[[ "$(zcat "$root/usr/share/doc/orbelin/changelog.gz" | head -1)" == "orbelin ($version) "* ]] ||
  fail "the changelog's first entry is not version $version"

# --- the desktop entry, the metadata and the manual page ----------------------------
entry=$root/usr/share/applications/$id.desktop
grep -qx 'Exec="/usr/bin/Orbelin3" --config-dir-from-xdg' "$entry" || fail "Exec line: $(grep ^Exec "$entry")"
grep -qx 'TryExec=/usr/bin/Orbelin3' "$entry" || fail "TryExec line: $(grep ^TryExec "$entry")"
desktop-file-validate --no-hints "$entry" || fail "desktop-file-validate"
appstreamcli validate --no-net --strict "$root/usr/share/metainfo/$id.metainfo.xml" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log" >&2; fail "appstreamcli validate"; }
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$root/usr/share/metainfo/$id.metainfo.xml" ||
  fail "the metadata does not launch $id.desktop"
for page in "$root"/usr/share/man/man1/*.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man -l $(basename "$page"): $warnings"
done

# --- lintian -----------------------------------------------------------------------
lintian --no-cfg --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 ||
  { cat "$work/lintian.log" >&2; fail "lintian reports errors"; }
while read -r severity _ tag _; do
  [ "$severity" = "W:" ] || continue
  grep -qF "\`$tag\`" "$source/README.md" || fail "lintian warning $tag is not named in the README"
done <"$work/lintian.log"
cat "$work/lintian.log"
rm -rf "$work"
echo "orbelin_${version}_amd64.deb: ${#expected[@]} files, Depends: $depends"
