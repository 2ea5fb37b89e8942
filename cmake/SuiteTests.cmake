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

# Long runs start first, so that a parallel ctest does not end waiting for one of them alone (a fresh build
# folder has no times of its own runs yet, and ctest 3.25 reads none for a name with a space): the seconds a
# run of each such suite, or shell test, took on a busy machine; only their order counts.
set(long_runs
  Quarters/PageRoundsSessionTest.TheListStartsWhatItShowsRoundAfterRound/0=70
  Quarters/PageRoundsSessionTest.TheListStartsWhatItShowsRoundAfterRound/1=70
  Quarters/PageRoundsSessionTest.TheListStartsWhatItShowsRoundAfterRound/2=70
  Quarters/PageRoundsSessionTest.TheListStartsWhatItShowsRoundAfterRound/3=70 UpdateTest=65 RibbonTest=61 RibbonChrome=38
  ExcelTest=37 HtmlViewTest=33 PageRoundsTest.AfterAChapterSearchAllChaptersStartsItsFirstQuestion=26
  ContextTabsTest=19 Registered/EveryFrame=17 VideoPlaybackTest=15 Registered/EveryDemonstration=12
  SampleCourse=11 CoursePicturesAhead=10)

# Adds the run of `names` (a list of Suite.Test) as the test `name`, a run of `suite`.
function(add_suite_run name names suite)
  list(JOIN names ":" filter)
  add_test("${name}" "${binary}" "--gtest_filter=${filter}")
  set_tests_properties("${name}" PROPERTIES LABELS "${label}" ENVIRONMENT "${environment}")
  list(FILTER long_runs INCLUDE REGEX "^${suite}=")
  if(long_runs)
    string(REGEX REPLACE "^.*=" "" seconds "${long_runs}")
    set_tests_properties("${name}" PROPERTIES COST ${seconds})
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
      add_suite_run("${test}" "${test}" "${test}")
    endforeach()
    return()
  endif()
  if(count LESS_EQUAL chunk)
    add_suite_run("${suite}" "${tests}" "${suite}")
    return()
  endif()
  math(EXPR runs "(${count} + ${chunk} - 1) / ${chunk}")
  math(EXPR last "${runs} - 1")
  foreach(run RANGE ${last})
    math(EXPR first "${run} * ${chunk}")
    list(SUBLIST tests ${first} ${chunk} part)
    math(EXPR number "${run} + 1")
    add_suite_run("${suite} (${number} of ${runs})" "${part}" "${suite}")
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
