# Builds one crate with cargo outside the source tree (see cargo.cmake).
# Inputs: MANIFEST, COPIES ('|'-separated files and folders beside it), WORK,
# CARGO, CARGO_HOME_DIR, TARGET_DIR.
file(MAKE_DIRECTORY "${WORK}")
string(REPLACE "|" ";" copies "${COPIES}")
file(COPY "${MANIFEST}" ${copies} DESTINATION "${WORK}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env "CARGO_HOME=${CARGO_HOME_DIR}"
          "${CARGO}" build --offline --release --quiet --target-dir "${TARGET_DIR}"
  WORKING_DIRECTORY "${WORK}"
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cargo could not build ${MANIFEST} (exit ${rc}). It needs cargo and "
                      "Debian's librust-regex-dev: run scripts/deps.sh.")
endif()
