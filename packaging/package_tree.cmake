# Run by CPack on the staged tree before the Debian package is made: the
# data files are made on the user's machine (postinst), so the program's
# folder gets links to /var/lib/zonaro/ in their place (the record of the
# last fit too), the monthly timer that fits them again, and the helper that
# arms a run at the next change of a place's law.
set(root "${CPACK_TEMPORARY_DIRECTORY}")
foreach(name USA.DAT WORLD.DAT LASTFIT.TXT)
  file(REMOVE "${root}/usr/lib/zonaro/${name}")
  file(CREATE_LINK /var/lib/zonaro/${name} "${root}/usr/lib/zonaro/${name}" SYMBOLIC)
endforeach()
file(COPY "${CPACK_ZONARO_PACKAGING_DIR}/debian/zonaro-law-timer"
     DESTINATION "${root}/usr/lib/zonaro"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
file(COPY "${CPACK_ZONARO_PACKAGING_DIR}/debian/zonaro-data.service"
             "${CPACK_ZONARO_PACKAGING_DIR}/debian/zonaro-data.timer"
     DESTINATION "${root}/lib/systemd/system"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(COPY "${CPACK_ZONARO_CHANGELOG}" "${CPACK_ZONARO_PACKAGING_DIR}/debian/README.Debian"
     DESTINATION "${root}/usr/share/doc/zonaro"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
# Debian keeps manual pages and changelogs compressed, without a time stamp
# in the header.
foreach(file share/man/man1/zonaro.1 share/man/man1/zonaro-dat.1 share/doc/zonaro/changelog.Debian)
  execute_process(COMMAND gzip -9n "${root}/usr/${file}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
