# Builds the reference engine of the pattern dialect outside the source tree:
# cargo writes its lock file beside the manifest, so the manifest and sources
# are copied into the build folder first. The crates come from Debian's
# packaged sources only (no network), so any installed cargo resolves the
# same versions.
# Inputs: SRC, WORK, CARGO, CARGO_HOME_DIR.
file(MAKE_DIRECTORY "${WORK}")
file(COPY "${SRC}/Cargo.toml" "${SRC}/src" DESTINATION "${WORK}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env "CARGO_HOME=${CARGO_HOME_DIR}"
          "${CARGO}" build --offline --release --quiet --target-dir "${WORK}/target"
  WORKING_DIRECTORY "${WORK}"
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "The pattern dialect's reference engine did not build (cargo exit ${rc}). "
                      "It needs cargo and Debian's librust-regex-dev: run scripts/deps.sh.")
endif()
