#!/usr/bin/env bash
# Every system file that the build, the tests and the two programs use must belong to a package that
# scripts/palvexo.sh installs, or that one of those pulls in through Depends/Pre-Depends (never Recommends,
# which the script skips). A machine that already has a package from elsewhere cannot hide a gap this way.
#
#   scripts/check-packages.sh BUILD_DIR [--without PACKAGE]...
#
# --without takes a package out of the list, to see the check fail.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: $0 BUILD_DIR [--without PACKAGE]...}" && pwd)
shift
without=" "
while [ $# -gt 0 ]; do
  case $1 in
    --without) without+="$2 "; shift 2 ;;
    *) echo "usage: $0 BUILD_DIR [--without PACKAGE]..." >&2; exit 2 ;;
  esac
done
source_dir=$(cd "$here/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The list, read from the set-up script itself.
sed -n '/^packages=(/,/^)/p' "$here/palvexo.sh" | sed '1d;$d' | tr -s ' \t' '\n\n' | sed '/^$/d' |
  while read -r p; do case "$without" in *" $p "*) ;; *) echo "$p" ;; esac; done > "$work/list"

# Everything reachable from the list and from the Essential packages every Debian system has, through
# Depends and Pre-Depends; a virtual name counts through its installed providers, an alternative through
# any installed choice.
dpkg-query -W -f='${db:Status-Abbrev}\t${Package}\t${Essential}\t${Pre-Depends}, ${Depends}\t${Provides}\n' |
  awk -F'\t' -v listfile="$work/list" '
    function clean(s) { gsub(/\([^)]*\)/, "", s); gsub(/:[a-z0-9]+/, "", s); gsub(/[ \t]/, "", s); return s }
    $1 ~ /^ii/ {
      inst[$2] = 1; deps[$2] = $4
      if ($3 == "yes") roots[$2] = 1
      n = split($5, pv, ",")
      for (i = 1; i <= n; i++) { v = clean(pv[i]); if (v != "") prov[v] = prov[v] " " $2 }
    }
    END {
      while ((getline p < listfile) > 0) roots[p] = 1
      for (p in roots) if (p in inst) { seen[p] = 1; queue[++qn] = p }
      for (qi = 1; qi <= qn; qi++) {
        n = split(deps[queue[qi]], clause, ",")
        for (i = 1; i <= n; i++) {
          m = split(clause[i], alt, "|")
          for (j = 1; j <= m; j++) {
            a = clean(alt[j]); if (a == "") continue
            cand = (a in inst) ? a : ""
            if (a in prov) cand = cand prov[a]
            k = split(cand, c, " ")
            for (l = 1; l <= k; l++) if (c[l] != "" && !(c[l] in seen)) { seen[c[l]] = 1; queue[++qn] = c[l] }
          }
        }
      }
      for (p in seen) print p
    }' | sort -u > "$work/covered"

# The files to account for, each with what needs it.
need() { printf '%s\t%s\n' "$1" "$2" >> "$work/files"; }
: > "$work/files"
mkdir "$work/ldd"

# What the configure step found on the system: package configuration folders (Qt's transitive components
# included) and the programs and libraries it resolved.
while IFS= read -r line; do
  name=${line%%:*}; value=${line#*=}
  case "$value" in /usr/*|/lib*|/bin/*|/sbin/*) ;; *) continue ;; esac
  case "$value" in "$build"*|"$source_dir"*) continue ;; esac
  if [ -d "$value" ]; then
    for f in "$value"/*Config.cmake "$value"/*-config.cmake; do [ -f "$f" ] && need "$f" "configure: $name"; done
  elif [ -f "$value" ] && grep -qF -- "$value" "$build/build.ninja"; then
    # Optional finds the build never uses do not count; the ones it compiles or links with do.
    need "$value" "configure: $name"
  fi
done < <(grep -E '^[A-Za-z0-9_.+-]+:(PATH|FILEPATH)=' "$build/CMakeCache.txt")

# Every system header the compiler read, from the build's own dependency log.
if command -v ninja >/dev/null && [ -f "$build/.ninja_deps" ]; then
  ninja -C "$build" -t deps 2>/dev/null | awk '/^    \/(usr|lib)/ { print $1 "\theader used by the build" }' |
    sort -u >> "$work/files"
fi

# Tools the build runs by name.
for tool in cmake ninja pkg-config c++ isql-fb; do
  p=$(command -v "$tool" || true)
  [ -n "$p" ] && need "$p" "build tool $tool"
done

# Plugins and data the programs load at run time (not visible to ldd).
qt_plugins=/usr/lib/$(gcc -dumpmachine 2>/dev/null || echo x86_64-linux-gnu)/qt6/plugins
runtime=(
  "$qt_plugins/platforms/libqoffscreen.so" "$qt_plugins/platforms/libqxcb.so"
  "$qt_plugins/sqldrivers/libqsqlibase.so"
  "$qt_plugins/imageformats/libqjpeg.so" "$qt_plugins/imageformats/libqgif.so"
  "$qt_plugins/printsupport/libcupsprintersupport.so"
)
for f in "$qt_plugins"/multimedia/*.so; do runtime+=("$f"); done
for f in /usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf; do runtime+=("$f"); done
if [ -d "$build/bin/firebird" ]; then
  for f in "$build"/bin/firebird/{firebird.msg,plugins.conf,plugins/libEngine12.so,intl/libfbintl.so,intl/fbintl.conf}; do
    runtime+=("$(readlink -f "$f")")
  done
fi
# Files a test or program names explicitly (one path a line) may be listed beside this script.
if [ -f "$here/runtime-files.txt" ]; then
  while IFS= read -r f; do [ -n "$f" ] && [ "${f:0:1}" != "#" ] && runtime+=("$f"); done < "$here/runtime-files.txt"
fi
for f in "${runtime[@]}"; do
  if [ -e "$f" ]; then need "$f" "loaded at run time"; else need "$f" "loaded at run time (absent)"; fi
done

# Shared libraries of every program, test and benchmark built, and of the plugins above. The programs
# share a handful of link sets: one readelf call reads what each needs, and ldd (which loads every
# library) runs once per distinct set of needed libraries and search paths, not once per program.
# Each ldd job writes a file of its own: parallel writers on one pipe can cut each other's lines.
{
  # (No bench/ folder unless the benchmarks are built; scripts and other files that are not ELF
  # make readelf complain, which is not a failure here.)
  find "$build/bin" "$build/tests" "$build/bench" -maxdepth 2 -type f -perm -u+x 2>/dev/null || true
  for f in "${runtime[@]}"; do case "$f" in *.so) [ -f "$f" ] && echo "$f" ;; esac; done
} | tr '\n' '\0' | xargs -0 -r sh -c 'readelf -d "$@" 2>/dev/null; exit 0' sh |
  awk '/^File: / { f = substr($0, 7); if (!(f in sig)) { sig[f] = ""; order[++n] = f } }
       /\((NEEDED|RUNPATH|RPATH)\)/ { sig[f] = sig[f] " " $NF }
       END { for (i = 1; i <= n; i++) if (!(sig[order[i]] in seen)) { seen[sig[order[i]]] = 1; print order[i] } }' |
  tr '\n' '\0' | xargs -0 -r -n 8 -P "$(nproc)" sh -c '
    for f; do ldd "$f" 2>/dev/null | awk -v who="${f##*/}" '"'"'$2 == "=>" && $3 ~ /^\// { print $3 "\tlibrary of " who }'"'"'; done > "$0/$$"' "$work/ldd"
find "$work/ldd" -type f -exec cat {} + | sort -u -t$'\t' -k1,1 >> "$work/files"

# Who owns each file: the path as given, else the path with links resolved, else the other side of the
# merged /usr. The file lists of dpkg are read once.
# (readlink -f for all files in one call: one process, not one per file.)
sort -u -t$'\t' -k1,1 "$work/files" > "$work/files.s"
cut -f1 "$work/files.s" | tr '\n' '\0' | xargs -0 readlink -f -- > "$work/real" 2>/dev/null || true
if [ "$(wc -l < "$work/real")" -eq "$(wc -l < "$work/files.s")" ]; then
  paste "$work/files.s" "$work/real" > "$work/files.u"
else
  # A path that no longer resolves makes readlink skip its line: resolve one by one then.
  while IFS=$'\t' read -r f why; do
    printf '%s\t%s\t%s\n' "$f" "$why" "$(readlink -f "$f" 2>/dev/null || echo "$f")"
  done < "$work/files.s" > "$work/files.u"
fi
count=$(wc -l < "$work/files.u")
awk -F'\t' -v covered="$work/covered" '
  FNR == 1 && FILENAME ~ /\.list$/ { pkg = FILENAME; sub(/.*\//, "", pkg); sub(/\.list$/, "", pkg); sub(/:.*/, "", pkg) }
  FILENAME ~ /\.list$/ { own[$0] = own[$0] " " pkg; next }
  FILENAME == covered { cov[$1] = 1; next }
  {
    f = $1; why = $2; real = $3
    if (why ~ /\(absent\)$/) { print "absent: " f " (" why ")"; next }
    o = ""
    n = split(f "\t" real "\t" (substr(f, 1, 5) == "/usr/" ? substr(f, 5) : "/usr" f) "\t" \
              (substr(real, 1, 5) == "/usr/" ? substr(real, 5) : "/usr" real), cand, "\t")
    for (i = 1; i <= n && o == ""; i++) if (cand[i] in own) o = own[cand[i]]
    if (o == "") { print "no package owns: " f " (" why ")"; next }
    k = split(o, ps, " "); ok = 0
    for (i = 1; i <= k; i++) if (ps[i] in cov) ok = 1
    if (!ok) print "missing: " substr(o, 2) " for " f " (" why ")"
  }' /var/lib/dpkg/info/*.list "$work/covered" "$work/files.u" > "$work/report"

if [ -s "$work/report" ]; then
  sort -u "$work/report"
  pk=$(grep '^missing: ' "$work/report" | sed 's/^missing: //; s/ for .*//' | tr ' ' '\n' | sort -u | tr '\n' ' ' || true)
  [ -n "$pk" ] && echo "Packages missing from scripts/palvexo.sh: $pk"
  echo "package coverage: FAILED ($count files checked)"
  exit 1
fi
echo "package coverage: every one of $count files comes from the set-up script's packages"
