# shellcheck shell=bash
# Sourced helper: installs Debian packages with apt-get, waiting while another process holds the
# package locks (on a freshly booted machine the system's own updater often does, for minutes).
#
#   source scripts/lib/apt.sh
#   apt_install "RERUN COMMAND" PACKAGE...   apt-get update, then apt-get install of the packages
#
# apt-get install can wait for the dpkg locks itself (DPkg::Lock::Timeout), apt-get update cannot
# wait for the lists lock: so before each command this waits until none of the locks is held,
# gives apt-get the time that is left, and runs a command again that lost the lock in between.
# In all it waits at most KAZCALC_APT_LOCK_WAIT seconds (default 900); then it fails with the
# commands to run by hand. Overrides for the tests: KAZCALC_APT_LOCK_FILES (the lock files,
# separated by spaces) and KAZCALC_APT_GET (a program run instead of `sudo apt-get`).

apt_lock_files=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock
                /var/cache/apt/archives/lock)
[ -z "${KAZCALC_APT_LOCK_FILES:-}" ] || read -r -a apt_lock_files <<<"$KAZCALC_APT_LOCK_FILES"
apt_lock_wait=${KAZCALC_APT_LOCK_WAIT:-900}
apt_reminder_s=30

# apt_lock_holder: prints "FILE PID" for the first lock file locked by another process (any lock:
# apt and dpkg take fcntl locks, flock(1) takes flock locks), nothing when all are free. Read from
# /proc/locks, whose entries name a file by device and inode: that needs no root.
apt_lock_holder() {
  local file dev id
  local -A wanted=()
  for file in "${apt_lock_files[@]}"; do
    [ -e "$file" ] || continue
    read -r dev id < <(stat -L -c '%d %i' "$file")
    # The device as /proc/locks writes it: major and minor in hex.
    wanted[$(printf '%02x:%02x:%s' $(( (dev >> 8 & 0xfff) | (dev >> 32 & ~0xfff) )) \
                                    $(( (dev & 0xff) | (dev >> 12 & ~0xff) )) "$id")]=$file
  done
  [ ${#wanted[@]} -gt 0 ] || return 0
  local line fields
  while read -r line; do
    read -r -a fields <<<"${line/->/}"   # "N: -> TYPE ..." is a process waiting for the lock
    file=${wanted[${fields[5]:-}]:-}
    if [ -n "$file" ] && [ "${fields[4]}" != $$ ]; then
      echo "$file ${fields[4]}"
      return 0
    fi
  done </proc/locks
}

# apt_wait_for_locks DEADLINE: returns 0 once no lock is held, 1 when DEADLINE ($SECONDS) came
# first (the holder is then in apt_last_holder).
apt_last_holder=
apt_wait_for_locks() {
  local deadline=$1 holder file pid name next_reminder=0
  while holder=$(apt_lock_holder) && [ -n "$holder" ]; do
    read -r file pid <<<"$holder"
    # A flock lock names the process that took it, which may have ended since.
    if name=$(cat "/proc/$pid/comm" 2>/dev/null); then
      apt_last_holder="process $pid ($name) holds $file"
    else
      apt_last_holder="$file is locked"
    fi
    (( SECONDS < deadline )) || return 1
    if (( SECONDS >= next_reminder )); then
      echo "setup: waiting for the package lock: $apt_last_holder (the system's updater, most likely); up to $((deadline - SECONDS)) s more" >&2
      next_reminder=$((SECONDS + apt_reminder_s))
    fi
    sleep 1
  done
  return 0
}

# apt_get_waiting DEADLINE ARGS...: apt-get ARGS once the locks are free; again when apt-get lost
# a lock to another process in between, until DEADLINE. Returns apt-get's status, or 75 when the
# locks stayed taken.
apt_get_waiting() {
  local deadline=$1 status errors
  shift
  local -a apt_get=(sudo env DEBIAN_FRONTEND=noninteractive apt-get)
  [ "$(id -u)" -ne 0 ] || apt_get=(env DEBIAN_FRONTEND=noninteractive apt-get)
  [ -z "${KAZCALC_APT_GET:-}" ] || apt_get=("$KAZCALC_APT_GET")
  errors=$(mktemp)
  while true; do
    apt_wait_for_locks "$deadline" || { rm -f "$errors"; return 75; }
    status=0
    "${apt_get[@]}" -o "DPkg::Lock::Timeout=$((deadline > SECONDS ? deadline - SECONDS : 0))" "$@" \
      2>"$errors" || status=$?
    cat "$errors" >&2
    if [ "$status" -ne 0 ] && grep -q -E 'Could not get lock|Unable to (acquire|lock)' "$errors" &&
       (( SECONDS < deadline )); then
      echo "setup: apt-get $1 found the package lock taken; trying again" >&2
      continue
    fi
    rm -f "$errors"
    [ "$status" -ne 75 ] || status=1
    return "$status"
  done
}

apt_install() {
  local rerun=$1 status=0
  shift
  local deadline=$((SECONDS + apt_lock_wait))
  apt_get_waiting "$deadline" update -q &&
    apt_get_waiting "$deadline" install -y -q --no-install-recommends "$@" || status=$?
  if [ "$status" -eq 75 ]; then
    cat >&2 <<EOF
setup: the package lock is still taken after $apt_lock_wait s: ${apt_last_holder:-another process holds it}.
Once it is free (or after a restart), install the packages by hand:
  sudo apt-get update && sudo apt-get install -y --no-install-recommends $*
and run $rerun again (KAZCALC_APT_LOCK_WAIT=SECONDS sets how long it waits).
EOF
  fi
  return "$status"
}
