# The preset pages of the Lotofácil composite combiner, built into the composite windows' library.
set(_presets ${CMAKE_CURRENT_LIST_DIR})
target_sources(palvexo_groups_composite_core PRIVATE
  ${_presets}/LotofacilPresetRows.cpp ${_presets}/LotofacilPresetRows.h
  ${_presets}/LotofacilPresets.cpp ${_presets}/LotofacilPresets.h
  ${_presets}/LotofacilCompletions.cpp
  ${_presets}/LotofacilMatrixPage.cpp
  ${_presets}/LotofacilReadyRows.cpp
  ${_presets}/LotofacilReadyPages.cpp ${_presets}/LotofacilReadyPages.h)
target_include_directories(palvexo_groups_composite_core PUBLIC ${_presets})
