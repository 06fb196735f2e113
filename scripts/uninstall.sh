#!/usr/bin/env bash
# Removes what an install wrote, as listed in CMake's install manifest (one installed file a line, without
# the DESTDIR it was installed under, which is given here again), then the game's own content folder once
# it is empty. Folders shared with other software (bin, the icon theme, applications, man pages) stay.
set -euo pipefail
manifest=${1:?usage: uninstall.sh INSTALL_MANIFEST [DESTDIR]}
destdir=${2:-}
content_root=""
while IFS= read -r listed || [ -n "$listed" ]; do
  [ -n "$listed" ] || continue
  file="$destdir$listed"
  rm -f -- "$file"
  case "$file" in
    */share/reefblade/*) content_root="${file%%/share/reefblade/*}/share/reefblade" ;;
  esac
done <"$manifest"
if [ -n "$content_root" ] && [ -d "$content_root" ]; then
  find "$content_root" -depth -type d -empty -delete
fi
echo "uninstalled the files listed in $manifest"
