# Rust crates of the tree (the pattern dialect's engine in the privacy
# library, and the tests' reference programs), built by cargo offline from
# Debian's packaged crate sources: any installed cargo, Debian's 1.65 or a
# newer one, resolves the same crate versions and needs no network.
#
# Every crate shares one target folder, so the crates they have in common
# compile once. cargo writes a lock file beside the manifest, so each crate's
# files are copied into the build folder first and the source tree never
# gets one.
find_program(ORVIK_CARGO cargo)
set(ORVIK_CRATE_REGISTRY /usr/share/cargo/registry CACHE PATH
    "Folder of packaged crate sources (Debian's librust-*-dev) that cargo builds from")
file(GLOB orvik_packaged_regex "${ORVIK_CRATE_REGISTRY}/regex-1.*")
if(NOT ORVIK_CARGO OR NOT orvik_packaged_regex)
  message(FATAL_ERROR "The privacy library needs cargo and Debian's packaged regex crate "
                      "(${ORVIK_CRATE_REGISTRY}). Install them with scripts/deps.sh "
                      "(Debian packages cargo and librust-regex-dev).")
endif()
set(ORVIK_CARGO_HOME "${CMAKE_BINARY_DIR}/cargo-home")
set(ORVIK_CARGO_TARGET "${CMAKE_BINARY_DIR}/cargo-target")
file(WRITE "${ORVIK_CARGO_HOME}/config.toml"
  "[source.crates-io]\nreplace-with = \"packaged\"\n"
  "[source.packaged]\ndirectory = \"${ORVIK_CRATE_REGISTRY}\"\n"
  "[net]\noffline = true\n")

# orvik_cargo_crate(<target> FILES <files or folders beside Cargo.toml...>
#                   OUTPUTS <file names in the release folder...>)
# Builds the crate of the current source folder in release mode; <target>
# is a custom target that the users of the outputs depend on. The outputs
# are in ${ORVIK_CARGO_TARGET}/release.
function(orvik_cargo_crate target)
  cmake_parse_arguments(ARG "" "" "FILES;OUTPUTS" ${ARGN})
  set(work "${CMAKE_CURRENT_BINARY_DIR}/${target}-crate")
  set(outputs "")
  foreach(out IN LISTS ARG_OUTPUTS)
    list(APPEND outputs "${ORVIK_CARGO_TARGET}/release/${out}")
  endforeach()
  set(depends "${CMAKE_CURRENT_SOURCE_DIR}/Cargo.toml" "${PROJECT_SOURCE_DIR}/cmake/cargo_build.cmake")
  set(copies "")
  foreach(f IN LISTS ARG_FILES)
    set(path "${CMAKE_CURRENT_SOURCE_DIR}/${f}")
    list(APPEND copies "${path}")
    if(IS_DIRECTORY "${path}")
      file(GLOB_RECURSE inside CONFIGURE_DEPENDS "${path}/*")
      list(APPEND depends ${inside})
    else()
      list(APPEND depends "${path}")
    endif()
  endforeach()
  string(REPLACE ";" "|" copies "${copies}")
  add_custom_command(OUTPUT ${outputs}
    COMMAND "${CMAKE_COMMAND}"
      "-DMANIFEST=${CMAKE_CURRENT_SOURCE_DIR}/Cargo.toml" "-DCOPIES=${copies}"
      "-DWORK=${work}" "-DCARGO=${ORVIK_CARGO}" "-DCARGO_HOME_DIR=${ORVIK_CARGO_HOME}"
      "-DTARGET_DIR=${ORVIK_CARGO_TARGET}"
      -P "${PROJECT_SOURCE_DIR}/cmake/cargo_build.cmake"
    DEPENDS ${depends}
    COMMENT "Building the Rust crate ${target} with cargo"
    VERBATIM)
  add_custom_target(${target} DEPENDS ${outputs})
endfunction()
