#!/usr/bin/env bash
# scripts/check-includes.sh over a small tree of four floors (startup 5, recipe 6, navigation 7,
# printing 8) and a test kit: each include written into recipe/Kurzor.cpp, and each link given to
# the recipe library, must pass or fail as the floors say, whatever form it takes.
#
#   tests/floors/check_includes_test.sh SOURCE_DIR
set -uo pipefail
src=$1
failures=0
passed=0

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 700 "$work"
tree=$work/tree
mkdir -p "$tree"/{scripts,cmake,startup,recipe/tests,navigation,printing,tests/kit}
cp "$src/scripts/check-includes.sh" "$tree/scripts/"
cp "$src/cmake/Floors.cmake" "$tree/cmake/"
cd "$tree" || exit 1
printf '/build/\n' >.gitignore
sources=(startup/basVesk recipe/Kurzor navigation/frmSeznam printing/frmPrint)
for f in "${sources[@]}"; do
  printf '#pragma once\n' >"$f.h"
  printf '#include "%s.h"\n' "$f" >"$f.cpp"
done
printf '#pragma once\n' >tests/kit/nizky.h
printf '#pragma once\n#include "navigation/frmSeznam.h"\n' >tests/kit/vysoky.h
printf '#include "tests/kit/nizky.h"\n' >recipe/tests/kurzor_test.cpp
git init -q .

# The recipe library's links are the one line the link cases change.
write_cmake() {
  cat >CMakeLists.txt <<EOF
cmake_minimum_required(VERSION 3.25)
project(Floors LANGUAGES CXX)
include(cmake/Floors.cmake)
foreach(source ${sources[*]})
  cmake_path(GET source PARENT_PATH lib)
  add_library(\${lib} STATIC \${source}.cpp)
endforeach()
add_library(kit STATIC tests/kit/nizky.h)
set_target_properties(kit PROPERTIES LINKER_LANGUAGE CXX)
add_executable(recipe_tests recipe/tests/kurzor_test.cpp)
target_link_libraries(recipe_tests PRIVATE recipe kit)
target_link_libraries(navigation PRIVATE recipe startup)
target_link_libraries(printing PUBLIC navigation)
$1
vesk_write_links()
EOF
}
# expect: pass or fail; what: the case; then the script's output must name the offender.
check() {
  local expect=$1 what=$2 offender=$3 out status
  out=$(BUILD_DIR=build ./scripts/check-includes.sh 2>&1)
  status=$?
  if [ "$expect" = pass ] && [ $status -eq 0 ]; then
    passed=$((passed + 1))
  elif [ "$expect" = fail ] && [ $status -eq 1 ] && grep -qF -- "$offender" <<<"$out"; then
    passed=$((passed + 1))
  else
    echo "FAIL: $what: expected $expect, status $status:" >&2
    sed 's/^/    /' <<<"$out" >&2
    failures=$((failures + 1))
  fi
}

write_cmake ""
# An include line in recipe/Kurzor.cpp (floor 6) and what the floors say of it.
includes=(
  'fail|#include "../navigation/frmSeznam.h"'
  'fail|#include "./../printing/frmPrint.h"'
  'fail|#include <navigation/frmSeznam.h>'
  'pass|#include <startup/basVesk.h>'
  'fail|#include "navigation/frmSeznam.h"'
  'fail|  #  include "recipe/../navigation//frmSeznam.h"  // spaced, doubled slash'
  'pass|#include "Kurzor.h"'
  'pass|#include "../recipe/./Kurzor.h"'
  'pass|#include "../startup/basVesk.h"'
  'pass|#include <vector>'
  'pass|#include "Kurzor.moc"'
  'fail|#include "tests/kit/nizky.h"'
  'fail|#include "tests/kurzor_test.cpp"'
)
for row in "${includes[@]}"; do
  expect=${row%%|*}
  line=${row#*|}
  printf '%s\n' "$line" >recipe/Kurzor.cpp
  check "$expect" "$line" "recipe/Kurzor.cpp:1:"
done
printf '#include "Kurzor.h"\n' >recipe/Kurzor.cpp

# A name beside the including file comes before the same name from the root.
mkdir -p recipe/navigation
printf '#pragma once\n' >recipe/navigation/frmSeznam.h
printf '#include "navigation/frmSeznam.h"\n' >recipe/Kurzor.cpp
check pass "a quoted name found beside the file" ""
printf '#include <navigation/frmSeznam.h>\n' >recipe/Kurzor.cpp
check fail "an angle-bracket name is never looked for beside the file" "recipe/Kurzor.cpp:1:"
rm -r recipe/navigation
printf '#include "Kurzor.h"\n' >recipe/Kurzor.cpp

# A test stands on its folder's floor; a kit header as high as what it includes.
printf '#include "tests/kit/vysoky.h"\n' >recipe/tests/kurzor_test.cpp
check fail "a recipe test includes a kit header that includes navigation" "recipe/tests/kurzor_test.cpp:1:"
printf '#include "tests/kit/nizky.h"\n#include "../Kurzor.h"\n' >recipe/tests/kurzor_test.cpp
check pass "a recipe test includes a low kit header and its folder's header" ""

# A link of the recipe library (floor 6) and what the floors say of it.
links=(
  'pass|target_link_libraries(recipe PUBLIC startup)'
  'fail|target_link_libraries(recipe PUBLIC navigation)'
  'fail|target_link_libraries(recipe PRIVATE printing)'
  'fail|target_link_libraries(recipe PRIVATE "$<$<BOOL:ON>:navigation>")'
  'fail|target_link_libraries(recipe INTERFACE kit)'
)
for row in "${links[@]}"; do
  expect=${row%%|*}
  line=${row#*|}
  write_cmake "$line"
  check "$expect" "$line" "target recipe ("
done

echo "$passed passed, $failures failed"
[ $failures -eq 0 ]
