# The preset pages of the Lotomania composite combiner, built into the composite windows' library.
set(_lotomania_presets ${CMAKE_CURRENT_LIST_DIR})
target_sources(palvexo_groups_composite_core PRIVATE
  ${_lotomania_presets}/LotomaniaTokens.h
  ${_lotomania_presets}/LotomaniaPresets.cpp ${_lotomania_presets}/LotomaniaPresets.h
  ${_lotomania_presets}/LotomaniaMorePages.cpp ${_lotomania_presets}/LotomaniaCompletar.cpp)
target_include_directories(palvexo_groups_composite_core PUBLIC ${_lotomania_presets})
