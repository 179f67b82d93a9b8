# Run by CPack on its staging tree, after the install and before the Debian package is
# built: Debian keeps the programs of a package in section games under /usr/games
# (Debian Policy 11.11). A plain `cmake --install` keeps them in bin/, on the user's PATH.
set(staged ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
if(NOT IS_DIRECTORY "${staged}/bin")
  message(FATAL_ERROR "no programs staged under ${staged}/bin")
endif()
file(GLOB programs "${staged}/bin/*")
file(MAKE_DIRECTORY "${staged}/games")
foreach(program IN LISTS programs)
  get_filename_component(name "${program}" NAME)
  file(RENAME "${program}" "${staged}/games/${name}")
endforeach()
file(REMOVE_RECURSE "${staged}/bin")
