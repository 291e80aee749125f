# tuckery_embed_resources(target): embeds the shipped files (data/, art/, assets/) in target as
# Qt resources under ":/", the paths the QtResourceStore reads.
function(tuckery_embed_resources target)
  file(GLOB_RECURSE shipped CONFIGURE_DEPENDS
    ${TUCKERY_RESOURCE_DIR}/data/*
    ${TUCKERY_RESOURCE_DIR}/art/*
    ${TUCKERY_RESOURCE_DIR}/assets/*)
  list(FILTER shipped EXCLUDE REGEX "/\\.[^/]*$")
  qt_add_resources(${target} shipped PREFIX / BASE ${TUCKERY_RESOURCE_DIR} BIG_RESOURCES FILES ${shipped})
endfunction()
