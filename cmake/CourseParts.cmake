# A course drawn in parts (coursegen --part) is the course one process draws: a few questions drawn whole,
# in one process one after another, and again in two shares and a check, give the same archives, listings,
# screen check and judged cells; and the check refuses a course one of whose questions no share drew, or one
# whose share found a problem on a question's screens. A question whose drawing depended on the one drawn
# before it in the same process would differ between the two.
#   cmake -DCOURSEGEN=<coursegen> -DCONTENT=<content> -DCOURSE=<build folder with a course> -DWORK=<scratch>
#         -DQUESTIONS=3165,3197 -P CourseParts.cmake
foreach(needed COURSEGEN CONTENT COURSE WORK QUESTIONS)
  if(NOT ${needed})
    message(FATAL_ERROR "${needed} is not set")
  endif()
endforeach()

function(draw folder)
  execute_process(COMMAND "${COURSEGEN}" --content "${CONTENT}" --out "${folder}" --questions "${QUESTIONS}" ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "coursegen --out ${folder} ${ARGN} failed (${status}):\n${output}")
  endif()
endfunction()

function(same first second)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${first}" "${second}" RESULT_VARIABLE differ)
  if(NOT differ EQUAL 0)
    message(FATAL_ERROR "${first} and ${second} differ")
  endif()
endfunction()

# Both folders play the questions on the build's shared pictures.
file(REMOVE_RECURSE "${WORK}")
foreach(folder whole parted)
  file(MAKE_DIRECTORY "${WORK}/${folder}/dat")
  file(CREATE_LINK "${COURSE}/dat/common" "${WORK}/${folder}/dat/common" SYMBOLIC)
endforeach()
draw("${WORK}/whole")
draw("${WORK}/parted" --part 1/2)
draw("${WORK}/parted" --part 2/2)
draw("${WORK}/parted" --part check)

string(REPLACE "," ";" numbers "${QUESTIONS}")
foreach(file screen-check.txt judged-cells.txt)
  same("${WORK}/whole/${file}" "${WORK}/parted/${file}")
endforeach()
foreach(number IN LISTS numbers)
  same("${WORK}/whole/dat/tmdb/${number}.dat" "${WORK}/parted/dat/tmdb/${number}.dat")
  same("${WORK}/whole/screens/${number}.txt" "${WORK}/parted/screens/${number}.txt")
endforeach()

# The check of the parted folder refuses the course with a message matching `expected`, else the test fails
# saying what the check passed.
function(check_refuses expected what)
  execute_process(COMMAND "${COURSEGEN}" --content "${CONTENT}" --out "${WORK}/parted" --questions "${QUESTIONS}"
                          --part check
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(status EQUAL 0 OR NOT output MATCHES "${expected}")
    message(FATAL_ERROR "the check passed a course ${what} (${status}):\n${output}")
  endif()
endfunction()

# A share that did not run leaves its questions unchecked: the check refuses the course, naming one of them.
list(GET numbers 0 first)
file(REMOVE "${WORK}/parted/question-records/${first}.record")
check_refuses("question ${first}: no record" "whose question ${first} no share drew")
# A problem a share found on a question's screens refuses the course when the check reads it.
set(problem "frame 1: a problem the share found")
string(LENGTH "${problem}" length)
file(WRITE "${WORK}/parted/question-records/${first}.record" "question record 1\n1\n1${length}\n${problem}0\n1\n0")
check_refuses("the screens of 1 questions have problems .*the first: ${first} ${problem}"
              "whose question ${first} a share found a problem on")
message(STATUS "the parted drawing of ${QUESTIONS} is the whole one")
