#!/usr/bin/env bash
# Removes what an install wrote, as listed by `make install` (one installed file a line, DESTDIR included),
# then the game's own content folder once it is empty. Folders shared with other software (bin, the icon
# theme, applications, man pages) stay.
set -euo pipefail
list=${1:?usage: uninstall.sh INSTALLED_FILES}
content_root=""
while IFS= read -r file || [ -n "$file" ]; do
  [ -n "$file" ] || continue
  rm -f -- "$file"
  case "$file" in
    */share/reefblade/*) content_root="${file%%/share/reefblade/*}/share/reefblade" ;;
  esac
done <"$list"
if [ -n "$content_root" ] && [ -d "$content_root" ]; then
  find "$content_root" -depth -type d -empty -delete
fi
echo "uninstalled the files listed in $list"
