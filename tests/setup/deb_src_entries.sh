#!/usr/bin/env bash
# Checks the source entries that tools/setup adds for `apt-get source`: made
# from the machine's own entries for its release only, in the format each
# came in, nothing when they are there already, and a clear failure when the
# machine lists no archive for the release.
#   deb_src_entries.sh PATH/TO/deb-src-entries
set -uo pipefail
tool=${1:?usage: deb_src_entries.sh TOOL}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

# Runs the tool on an apt folder; sets rc and the output folder's files.
run() {
  rm -rf "$work/out" "$work/err"
  "$tool" "$work/apt" bookworm "$work/out" 2>"$work/err"
  rc=$?
}
fresh() { rm -rf "$work/apt"; mkdir -p "$work/apt/sources.list.d"; }
expect_file() {
  local name=$1 want=$2
  if [ ! -f "$work/out/$name" ]; then fail "$case: no $name"; return; fi
  diff <(printf '%s\n' "$want") "$work/out/$name" >/dev/null || { fail "$case: $name differs:"; cat "$work/out/$name"; }
}
expect_no_file() { [ ! -e "$work/out/$1" ] || fail "$case: unexpected $1"; }

case="deb822: the release's stanzas, suites cut to its own, security, vendors and disabled ones left out"
fresh
cat >"$work/apt/sources.list.d/debian.sources" <<'S'
Types: deb
URIs: http://archive.example/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://archive.example/old
Suites: bookworm
Components: main
Enabled: no

Types: deb
URIs: http://archive.example/debian-security
Suites: bookworm-security
Components: main

# the release again, last in its file with no blank line after it
Types: deb
URIs: http://mirror.example/debian
Suites: bookworm-updates bookworm-backports trixie
Components: main contrib
S
cat >"$work/apt/sources.list.d/vendor.sources" <<'S'
Types: deb
URIs: http://vendor.example/repo
Suites: nodistro
Components: main
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 key
S
run
[ "$rc" -eq 0 ] || fail "$case: exit $rc"
expect_file ambervault-src.sources "Types: deb-src
URIs: http://archive.example/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://mirror.example/debian
Suites: bookworm-updates
Components: main contrib"
expect_no_file ambervault-src.list

case="one-line entries keep their options; comments, security, vendors and other releases are left out"
fresh
cat >"$work/apt/sources.list" <<'S'
# deb http://archive.example/debian bookworm main
deb [arch=amd64 signed-by=/k.gpg] http://archive.example/debian bookworm main contrib
deb http://vendor.example/ stable main
deb http://archive.example/debian bullseye main
S
printf 'deb http://archive.example/debian-security bookworm-security main\ndeb http://mirror.example/debian bookworm-updates main\n' \
  >"$work/apt/sources.list.d/more.list"
run
[ "$rc" -eq 0 ] || fail "$case: exit $rc"
expect_file ambervault-src.list "deb-src [arch=amd64 signed-by=/k.gpg] http://archive.example/debian bookworm main contrib
deb-src http://mirror.example/debian bookworm-updates main"
expect_no_file ambervault-src.sources

for form in stanza line; do
  case="source entries already listed ($form): nothing is written"
  fresh
  printf 'Types: deb\nURIs: http://archive.example/debian\nSuites: bookworm\nComponents: main\n' \
    >"$work/apt/sources.list.d/debian.sources"
  if [ $form = stanza ]; then
    printf 'Types: deb-src\nURIs: http://archive.example/debian\nSuites: bookworm\nComponents: main\n' \
      >"$work/apt/sources.list.d/src.sources"
  else
    printf 'deb-src http://archive.example/debian bookworm main\n' >"$work/apt/sources.list"
  fi
  run
  [ "$rc" -eq 0 ] || fail "$case: exit $rc"
  [ ! -e "$work/out" ] || [ -z "$(ls -A "$work/out")" ] || fail "$case: wrote $(ls "$work/out")"
done

for form in none vendor-only; do
  case="no archive for the release ($form): fails and says so"
  fresh
  [ $form = none ] || printf 'deb http://vendor.example/ stable main\n' >"$work/apt/sources.list"
  run
  [ "$rc" -ne 0 ] || fail "$case: succeeded"
  grep -q "list no archive for Debian bookworm" "$work/err" || fail "$case: message was: $(cat "$work/err")"
  [ ! -e "$work/out" ] || [ -z "$(ls -A "$work/out")" ] || fail "$case: wrote $(ls "$work/out")"
done

[ "$failures" -eq 0 ] && echo "all cases passed"
[ "$failures" -eq 0 ]
