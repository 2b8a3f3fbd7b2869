# Run by CPack once the packages are made: SHA256SUMS beside them, in the
# form `sha256sum -c SHA256SUMS` checks.
set(somme "")
foreach(pacchetto IN LISTS CPACK_PACKAGE_FILES)
  file(SHA256 ${pacchetto} somma)
  get_filename_component(nome ${pacchetto} NAME)
  string(APPEND somme "${somma}  ${nome}\n")
endforeach()
file(WRITE ${CPACK_PACKAGE_DIRECTORY}/SHA256SUMS "${somme}")
