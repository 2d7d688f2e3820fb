# Writes the site's service worker (SITE/sw.js) from TEMPLATE: @SITE_FILES@ becomes the list of
# every other file of the site, @SITE_VERSION@ a hash of their names and contents.
#   cmake -DSITE=<site folder> -DTEMPLATE=<sw.js.in> -P write_sw.cmake
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(hashes "")
set(SITE_FILES "'./'")
foreach(file IN LISTS files)
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND hashes "${file} ${hash}\n")
  string(APPEND SITE_FILES ", '${file}'")
endforeach()
string(SHA256 SITE_VERSION "${hashes}")
string(SUBSTRING ${SITE_VERSION} 0 16 SITE_VERSION)
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
