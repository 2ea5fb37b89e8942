# Read by ctest (through a test folder's include file, which sets `binary`, `label`, `environment` and `chunk`):
# one test per suite of a GoogleTest binary, a long suite split into runs of at most `chunk` tests. A test
# process pays the page engine's and the course pictures' start-up (about half a second) before its first
# test, so one process per suite instead of one per test saves most of the suite's time; a failing run's
# output names the tests that failed. A `chunk` of 1 gives each test a process and a ctest name of its own.

if(NOT EXISTS "${binary}")
  add_test("${label}_NOT_BUILT" "${binary}")
  return()
endif()
# A binary lists its tests in a second or two; ctest starts them all at once, maybe on a machine busy with
# other work, so the limit is far above that.
execute_process(COMMAND "${binary}" --gtest_list_tests
                OUTPUT_VARIABLE listing RESULT_VARIABLE status TIMEOUT 300)
if(NOT status EQUAL 0)
  add_test("${label}_CANNOT_LIST_ITS_TESTS" "${binary}" --gtest_list_tests)
  return()
endif()

# Runs that take minutes start first, so that a parallel ctest does not end waiting for one of them alone.
set(long_runs "PageRoundsTest.TheListStartsWhatItShowsRoundAfterRound")

# Adds the run of `names` (a list of Suite.Test) as the test `name`.
function(add_suite_run name names)
  list(JOIN names ":" filter)
  add_test("${name}" "${binary}" "--gtest_filter=${filter}")
  set_tests_properties("${name}" PROPERTIES LABELS "${label}" ENVIRONMENT "${environment}")
  list(FIND long_runs "${name}" long)
  if(NOT long EQUAL -1)
    set_tests_properties("${name}" PROPERTIES COST 1000)
  endif()
endfunction()

function(add_suite suite tests)
  list(LENGTH tests count)
  if(count EQUAL 0)
    return()
  endif()
  list(TRANSFORM tests PREPEND "${suite}.")
  if(chunk EQUAL 1)
    foreach(test IN LISTS tests)
      add_suite_run("${test}" "${test}")
    endforeach()
    return()
  endif()
  if(count LESS_EQUAL chunk)
    add_suite_run("${suite}" "${tests}")
    return()
  endif()
  math(EXPR runs "(${count} + ${chunk} - 1) / ${chunk}")
  math(EXPR last "${runs} - 1")
  foreach(run RANGE ${last})
    math(EXPR first "${run} * ${chunk}")
    list(SUBLIST tests ${first} ${chunk} part)
    math(EXPR number "${run} + 1")
    add_suite_run("${suite} (${number} of ${runs})" "${part}")
  endforeach()
endfunction()

# The listing: a suite's line ("Suite." maybe followed by "  # TypeParam = ..."), then its tests indented by two
# spaces (maybe followed by "  # GetParam() = ...").
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suite "")
set(tests "")
foreach(line IN LISTS lines)
  if(line MATCHES "^  ([^ ]+)")
    list(APPEND tests "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^([^ ]+)\\.")
    add_suite("${suite}" "${tests}")
    set(suite "${CMAKE_MATCH_1}")
    set(tests "")
  endif()
endforeach()
add_suite("${suite}" "${tests}")
