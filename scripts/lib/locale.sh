# shellcheck shell=bash
# Sourced helper: a locale compiled for a test into a private folder (no root, no system
# locale changed; needs the locales package's sources). A program started with LOCPATH=DIR and
# LANG (or LC_ALL) = NAME.UTF-8 runs in it.
#
#   source scripts/lib/locale.sh
#   locale_make kk_KZ DIR      # makes DIR/kk_KZ.UTF-8 unless it is there
#
# It is made beside and renamed into place: tests running at once may make the same locale, and
# none of them sees a half-written one.

locale_make() {
  local name=$1 dir=$2 partial errors
  [ -f "$dir/$name.UTF-8/LC_CTYPE" ] && return 0
  mkdir -p "$dir" || return 1
  partial=$(mktemp -d "$dir/.$name-XXXXXX") || return 1
  # localedef exits 1 for warnings it still writes the locale through: its files tell.
  errors=$(localedef -i "$name" -f UTF-8 "$partial" 2>&1 >/dev/null)
  if [ ! -f "$partial/LC_CTYPE" ]; then
    rm -rf "$partial"
    echo "locale_make: localedef $name failed: $errors" >&2
    return 1
  fi
  # Made meanwhile by another test: its copy stays.
  mv -T "$partial" "$dir/$name.UTF-8" 2>/dev/null || rm -rf "$partial"
}
