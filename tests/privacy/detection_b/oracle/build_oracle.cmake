# Builds the dialect reference matcher outside the source tree (cargo writes
# its lock file beside the manifest). A failed build only leaves the
# comparison tests to skip, so it is a warning, not an error.
# Inputs: SRC, WORK, CARGO, CARGO_HOME_DIR, STAMP.
file(MAKE_DIRECTORY "${WORK}")
file(COPY "${SRC}/Cargo.toml" "${SRC}/src" DESTINATION "${WORK}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env "CARGO_HOME=${CARGO_HOME_DIR}"
          "${CARGO}" build --offline --release --quiet --target-dir "${WORK}/target"
  WORKING_DIRECTORY "${WORK}"
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(WARNING "dialect reference matcher not built (cargo exit ${rc}); its tests will skip")
endif()
file(TOUCH "${STAMP}")
