# Gradient button: painted face, glyph and caption, property rules, keyboard roles.
zelvora_add_test(NAME test_shared_btnmetal
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_btnmetal.cpp
  LIBS zshared zplatform_forms Qt6::Widgets)
zelvora_warnings(test_shared_btnmetal)
