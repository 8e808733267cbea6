# Where `cmake --install` puts the driver, beside the GNU folders under the prefix. The programs
# and libraries find each other by the relative paths between their folders fixed here, so that a
# tree installed under any root (DESTDIR) runs where it lies; only the CUPS filter folder and the
# model PPD folder are absolute, as the print system and the plug-in hosts look there.
include(GNUInstallDirs)

# The print-dialog panel, the settings dialog's library and its helper, together: the panel takes
# its partners from the folder it was loaded from.
set(PD_PRINT_PANEL_INSTALL_DIR "${CMAKE_INSTALL_LIBDIR}/orvanti-x7700")
cmake_path(ABSOLUTE_PATH PD_PRINT_PANEL_INSTALL_DIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE
  OUTPUT_VARIABLE PD_PRINT_PANEL_FULL_DIR)
# The helper finds settings_ui (in the bin folder), the panel host the panel, from its own folder.
file(RELATIVE_PATH PD_SETTINGS_UI_FOLDER_FROM_HELPER "${PD_PRINT_PANEL_FULL_DIR}" "${CMAKE_INSTALL_FULL_BINDIR}")
file(RELATIVE_PATH PD_PANEL_FOLDER_FROM_HOST "${CMAKE_INSTALL_FULL_BINDIR}" "${PD_PRINT_PANEL_FULL_DIR}")
foreach(relative IN ITEMS PD_SETTINGS_UI_FOLDER_FROM_HELPER PD_PANEL_FOLDER_FROM_HOST)
  if("${${relative}}" STREQUAL "")
    set(${relative} ".")
  endif()
endforeach()

# CUPS starts filters from its own folder only: <serverbin>/filter, as this machine's cups-config
# reports it (/usr/lib/cups/filter on Debian).
if(NOT DEFINED CACHE{PD_CUPS_FILTER_FOLDER})
  find_program(PD_CUPS_CONFIG cups-config)
  if(NOT PD_CUPS_CONFIG)
    message(FATAL_ERROR "cups-config not found (libcups2-dev); or set PD_CUPS_FILTER_FOLDER")
  endif()
  execute_process(COMMAND ${PD_CUPS_CONFIG} --serverbin OUTPUT_VARIABLE pd_cups_server_bin
    OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE pd_cups_config_result)
  if(NOT pd_cups_config_result EQUAL 0 OR NOT pd_cups_server_bin MATCHES "^/")
    message(FATAL_ERROR "cups-config --serverbin gave no folder; set PD_CUPS_FILTER_FOLDER")
  endif()
  set(PD_CUPS_FILTER_FOLDER "${pd_cups_server_bin}/filter" CACHE PATH
    "Absolute folder in which CUPS looks for filters: ps_filter and ps_filter_helper go there")
endif()

set(PD_MODEL_PPD_FOLDER "${CMAKE_INSTALL_FULL_DATADIR}/ppd/orvanti-x7700/" CACHE STRING
  "Absolute folder of the supported models' PPD files, ending with a slash")

foreach(folder IN ITEMS PD_CUPS_FILTER_FOLDER PD_MODEL_PPD_FOLDER)
  if(NOT ${folder} MATCHES "^/")
    message(FATAL_ERROR "${folder} must be an absolute folder, not \"${${folder}}\"")
  endif()
endforeach()
