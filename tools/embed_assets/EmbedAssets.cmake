# wrenfield_embed_assets(<target> <bundle folder> <dependency>...)
#
# Creates the static library <target>, which defines embeddedAssets()
# (host/assets/embedded_asset.h): every file under <bundle folder>,
# Brotli-compressed, with its request path and MIME type.
#
# The table source is the OUTPUT of a custom command that DEPENDS on the
# given dependencies and on the generator itself. The files of a bundle are
# only known once it is built, so pass what the bundle build produces last:
# its stamp file, plus the target that runs that build so that every
# generator orders the two. The generator rewrites the source only when it
# changes, so a rebuilt but identical bundle recompiles nothing.
include_guard(GLOBAL)

function(wrenfield_embed_assets target bundle_folder)
  if(NOT ARGN)
    message(FATAL_ERROR "wrenfield_embed_assets(${target}): name the stamp file (or files) "
                        "that change when ${bundle_folder} is rebuilt")
  endif()
  set(table_source "${CMAKE_CURRENT_BINARY_DIR}/${target}.cc")
  add_custom_command(
    OUTPUT "${table_source}"
    COMMAND wrenfield_embed_assets "${bundle_folder}" "${table_source}"
    DEPENDS wrenfield_embed_assets ${ARGN}
    COMMENT "Embedding the files of ${bundle_folder}"
    VERBATIM)
  add_library(${target} STATIC "${table_source}")
endfunction()
