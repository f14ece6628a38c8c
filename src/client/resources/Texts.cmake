# The text files of both interface languages, compiled into the model library as
# ":/texts/<language>/<file>.json".
file(GLOB _kelvane_text_files CONFIGURE_DEPENDS
  RELATIVE ${CMAKE_CURRENT_LIST_DIR}/texts ${CMAKE_CURRENT_LIST_DIR}/texts/*/*.json)
set(_kelvane_text_paths)
foreach(_file ${_kelvane_text_files})
  list(APPEND _kelvane_text_paths ${CMAKE_CURRENT_LIST_DIR}/texts/${_file})
endforeach()
qt_add_resources(kelvane_model kelvane_texts
  PREFIX /texts
  BASE ${CMAKE_CURRENT_LIST_DIR}/texts
  FILES ${_kelvane_text_paths})
