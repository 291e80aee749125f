# Qt before 6.7 cannot set a variable font's "wght" axis, so the build makes a static instance of
# each variable font at the weight the kit uses and embeds it in tuckery_ui under
# ":/font-instances/" (read by Resources::variable_font).
set(TUCKERY_PYTHON /usr/bin/python3 CACHE FILEPATH "Python with fontTools (Debian's python3-fonttools)")

if(Qt6_VERSION VERSION_LESS 6.7)
  set(instance_dir ${CMAKE_CURRENT_BINARY_DIR}/font-instances)
  set(instances)
  foreach(font_and_wght IN ITEMS "Fredoka-Variable:600" "Nunito-Variable:400")
    string(REPLACE ":" ";" parts ${font_and_wght})
    list(GET parts 0 font)
    list(GET parts 1 wght)
    set(source ${PROJECT_SOURCE_DIR}/assets/fonts/${font}.ttf)
    set(instance ${instance_dir}/assets/fonts/${font}-wght${wght}.ttf)
    add_custom_command(OUTPUT ${instance}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${instance_dir}/assets/fonts
      COMMAND ${TUCKERY_PYTHON} -m fontTools.varLib.instancer -q ${source} wght=${wght} -o ${instance}
      DEPENDS ${source}
      COMMENT "Font instance ${font} at wght ${wght}"
      VERBATIM)
    list(APPEND instances ${instance})
  endforeach()
  qt_add_resources(tuckery_ui font_instances PREFIX /font-instances BASE ${instance_dir} FILES ${instances})
endif()
