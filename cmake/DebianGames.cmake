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

# Lintian's overrides, with the reason for each, where lintian looks for them in an installed
# package. Only the package has them: they name its paths.
# (COPY, not INSTALL: CPack has set DESTDIR, which INSTALL would put in front of the path.)
file(COPY ${CPACK_PEBBLEWALK_LINTIAN_OVERRIDES}
     DESTINATION ${staged}/share/lintian/overrides
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(RENAME ${staged}/share/lintian/overrides/lintian-overrides
     ${staged}/share/lintian/overrides/pebblewalk)
