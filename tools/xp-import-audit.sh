#!/usr/bin/env bash
# Checks that 32-bit Windows XP can load each given i686 program or library:
# every function it imports must be exported by XP's system DLL of that name,
# and its subsystem version must be 5.1 or lower. XP's loader refuses a
# program that fails either, before any of its code runs. Prints each
# missing import as "file: dll!name" and exits 1 when there is one.
#   tools/xp-import-audit.sh FILE...
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
exports_dir="${XP_EXPORTS_DIR:-$root/tests/data/xp-exports}"
objdump="${OBJDUMP:-i686-w64-mingw32-objdump}"
(($#)) || { echo "usage: $0 FILE..." >&2; exit 2; }

failed=0
for file in "$@"; do
  [[ -f "$file" ]] || { echo "$file: no such file" >&2; failed=1; continue; }
  dump=$("$objdump" -p "$file") || { echo "$file: not a PE file objdump can read" >&2; failed=1; continue; }
  # One "dll name" line per import; an import by ordinal alone is named
  # "#ordinal" and, with no ordinals in the lists, counts as missing.
  problems=$(awk -v exports_dir="$exports_dir" -v file="$file" '
    function load(dll,   path, line) {
      if (dll in loaded) return loaded[dll]
      path = exports_dir "/" dll ".txt"
      loaded[dll] = 0
      while ((getline line < path) > 0) {
        if (line ~ /^#/ || line == "") continue
        exported[dll SUBSEP line] = 1
        loaded[dll] = 1
      }
      close(path)
      return loaded[dll]
    }
    BEGIN {
      path = exports_dir "/not-on-xp.txt"
      while ((getline line < path) > 0) {
        if (line ~ /^#/ || line == "") continue
        split(line, f, " ")
        lacking[tolower(f[1]) SUBSEP f[2]] = 1
      }
    }
    $1 == "MajorSubsystemVersion" { major = $2 }
    $1 == "MinorSubsystemVersion" { minor = $2 }
    /^\tDLL Name: / {
      dll = tolower($3); sub(/\.dll$/, "", dll); in_table = 1; next
    }
    in_table && /^\tvma:/ { next }
    in_table && /^\t[0-9a-f]+\t/ {
      name = $NF
      if (NF < 3 || $0 ~ /<none>/) name = "#" $2
      if (!load(dll)) { print file ": " dll ".dll is not a DLL of XP (" name ")"; next }
      if (!((dll SUBSEP name) in exported) || ((dll SUBSEP name) in lacking))
        print file ": " dll "!" name
      next
    }
    /^$/ { in_table = 0 }
    END {
      if (major > 5 || (major == 5 && minor > 1))
        print file ": subsystem version " major "." minor " (XP runs 5.1 and lower)"
    }
  ' <<<"$dump")
  if [[ -n "$problems" ]]; then
    echo "$problems"
    failed=1
  fi
done
exit "$failed"
