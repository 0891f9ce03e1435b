#!/bin/bash
# The set-up's installs while another program holds the package lock, with
# stand-ins for dpkg-query, apt-get and sudo on the PATH: a lock held for a
# while is waited for and said so, a lock never let go of is given up on with
# what to do, and any other failure of apt-get ends the set-up at once.
set -u
setup="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin"

# Nothing is installed.
cat >"$work/bin/dpkg-query" <<'STANDIN'
#!/bin/bash
exit 1
STANDIN
cat >"$work/bin/sudo" <<'STANDIN'
#!/bin/bash
exec "$@"
STANDIN
# Refuses for the lock on the calls whose numbers $LOCKED lists ("all": on
# every call), or with $OTHER_ERROR, as apt-get does; else succeeds. Every
# call's arguments go to calls.log.
cat >"$work/bin/apt-get" <<'STANDIN'
#!/bin/bash
echo "$*" >>"$WORK/calls.log"
count=$(wc -l <"$WORK/calls.log")
if [ -n "${OTHER_ERROR:-}" ]; then
  echo "E: $OTHER_ERROR" >&2
  exit 100
fi
if [ "$LOCKED" = all ] || [[ " $LOCKED " == *" $count "* ]]; then
  echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)" >&2
  echo "E: Unable to lock directory /var/lib/apt/lists/" >&2
  exit 100
fi
exit 0
STANDIN
chmod +x "$work/bin/"*

status=0
fail() { echo "FAILED: $*"; status=1; }

# Runs the set-up; its exit status in $ran, its output in $out.
run() {
  rm -f "$work/calls.log"
  touch "$work/calls.log"
  ran=0
  out="$(cd "$work" && PATH="$work/bin:$PATH" WORK="$work" OSTREVANE_APT_RETRY_PAUSE=0 "$@" bash "$setup" 2>&1)" || ran=$?
}
calls() { wc -l <"$work/calls.log"; }

# A lock held for two tries of the update and again as the install begins:
# waited for, said once for each, then everything installs.
run env LOCKED="1 2 4" OSTREVANE_APT_LOCK_WAIT=600
[ "$ran" -eq 0 ] || fail "a lock held for a while ended the set-up ($ran): $out"
[ "$(grep -c 'waiting up to 600 seconds' <<<"$out")" -eq 2 ] || fail "the waits were not said: $out"
tries="$(cut -d' ' -f2,3 "$work/calls.log" | tr '\n' ,)"
# The first try of each waits for nothing, so that the wait is said before it begins.
[[ "$tries" =~ ^DPkg::Lock::Timeout=0\ update,(DPkg::Lock::Timeout=[1-9][0-9]*\ update,){2}DPkg::Lock::Timeout=0\ install,DPkg::Lock::Timeout=[1-9][0-9]*\ install,$ ]] \
  || fail "not tried as expected: $tries"

# A lock never let go of within the wait: given up on, with what to do.
run env LOCKED=all OSTREVANE_APT_LOCK_WAIT=0
[ "$ran" -eq 100 ] || fail "a lock held past the wait gave $ran, not apt-get's 100"
grep -q 'Could not get lock /var/lib/apt/lists/lock' <<<"$out" || fail "apt-get's own words are not shown: $out"
grep -q 'still holds the package lock after 0 seconds' <<<"$out" || fail "the give-up is not said: $out"
grep -q 'run this command again' <<<"$out" || fail "what to do is not said: $out"
grep -q 'OSTREVANE_APT_LOCK_WAIT' <<<"$out" || fail "how to wait longer is not said: $out"

# Another failure is no lock: no wait, one try, apt-get's words and status.
run env LOCKED="" OTHER_ERROR="Unable to locate package qt6-base-dev" OSTREVANE_APT_LOCK_WAIT=600
[ "$ran" -eq 100 ] || fail "another failure gave $ran"
[ "$(calls)" -eq 1 ] || fail "another failure was tried again"
grep -q 'Unable to locate package' <<<"$out" || fail "apt-get's words are not shown: $out"
grep -q 'waiting' <<<"$out" && fail "another failure was waited for: $out"

[ $status -eq 0 ] && echo "waits for the package lock"
exit $status
