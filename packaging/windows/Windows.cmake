# The Windows build's program resources, shipped fonts, installation layouts and packages,
# included by the top-level CMakeLists.txt when LYMN_TARGET is windows.
#   cpack -G ZIP    lymn-sim-<version>-win64.zip, the portable folder
#   cpack -G NSIS   lymn-sim-<version>-win64-setup.exe, the per-user installer
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(windows_dir ${CMAKE_SOURCE_DIR}/packaging/windows)
set(generated_windows ${CMAKE_BINARY_DIR}/generated/windows)

# The program's icon, made from the icon pictures of the Linux desktop.
set(icon_pictures "")
foreach(size 16 24 32 48 64 128 256)
    list(APPEND icon_pictures ${CMAKE_SOURCE_DIR}/packaging/icons/${size}x${size}/lymn-sim.png)
endforeach()
set(ico_file ${generated_windows}/lymn-sim.ico)
add_custom_command(OUTPUT ${ico_file}
    COMMAND Python3::Interpreter ${windows_dir}/make-ico ${ico_file} ${icon_pictures}
    DEPENDS ${windows_dir}/make-ico ${icon_pictures}
    COMMENT "Making the program's icon")
add_custom_target(lymn_icon DEPENDS ${ico_file})

# Icon, manifest (per-monitor resolution, UTF-8 code page) and version of each program: the
# version's fields are those app/Version.h gives the program.
file(READ ${CMAKE_SOURCE_DIR}/app/Version.h version_header)
foreach(field file product description comments copyright)
    set(names file FileVersion product ProductVersion description FileDescription
        comments Comments copyright LegalCopyright)
    list(FIND names ${field} at)
    math(EXPR at "${at} + 1")
    list(GET names ${at} name)
    if(NOT version_header MATCHES "k${name}\\[\\] = \"([^\"]*)\"")
        message(FATAL_ERROR "app/Version.h has no k${name}")
    endif()
    set(version_${field} "${CMAKE_MATCH_1}")
endforeach()
string(REPLACE "." "," version_commas ${version_file})
set(manifest_file ${generated_windows}/lymn-sim.manifest)
configure_file(${windows_dir}/lymn-sim.manifest.in ${manifest_file} @ONLY)
function(lymn_windows_resources target internal_name)
    set(rc ${generated_windows}/${internal_name}.rc)
    configure_file(${windows_dir}/lymn-sim.rc.in ${rc} @ONLY)
    target_sources(${target} PRIVATE ${rc})
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${ico_file};${manifest_file}")
    add_dependencies(${target} lymn_icon)
endfunction()
lymn_windows_resources(lymn-sim lymn-sim)
set_target_properties(lymn-sim PROPERTIES WIN32_EXECUTABLE ON)
lymn_windows_resources(lymn-drive lymn-drive)
lymn_windows_resources(lymn-data lymn-data)

# The free faces the program falls back to, with their licences (packaging/windows/ship-fonts).
set(font_dir ${CMAKE_BINARY_DIR}/fonts)
set(font_files ${font_dir}/uming.ttf ${font_dir}/ukai.ttf ${font_dir}/DejaVuSans.ttf
    ${font_dir}/DejaVuSans-Bold.ttf)
file(GLOB_RECURSE font_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/*.cpp
    ${CMAKE_SOURCE_DIR}/skin/*.cpp ${CMAKE_SOURCE_DIR}/sim/*.cpp)
add_custom_command(OUTPUT ${font_files}
    COMMAND ${CMAKE_COMMAND} -E env LYMN_CROSS_CACHE=$ENV{LYMN_CROSS_CACHE}
        ${windows_dir}/ship-fonts ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}
    DEPENDS ${windows_dir}/ship-fonts ${font_sources}
    COMMENT "Shipping the fonts")
add_custom_target(lymn_fonts ALL DEPENDS ${font_files})

# The portable folder: everything beside the program, which keeps its files there.
install(TARGETS lymn-sim DESTINATION . COMPONENT portable EXCLUDE_FROM_ALL)
install(FILES ${CMAKE_BINARY_DIR}/lymn.mdb DESTINATION . COMPONENT portable EXCLUDE_FROM_ALL)
install(DIRECTORY ${font_dir}/ DESTINATION fonts COMPONENT portable EXCLUDE_FROM_ALL)
install(FILES ${windows_dir}/README.portable.txt DESTINATION . RENAME README.txt
    COMPONENT portable EXCLUDE_FROM_ALL)
install(FILES LICENSE DESTINATION . RENAME LICENSE.txt COMPONENT portable EXCLUDE_FROM_ALL)

# The installed layout: the program in bin, its data and fonts in share\lymn-sim, which makes it
# work in the user's %LOCALAPPDATA%\lymn-sim.
install(TARGETS lymn-sim DESTINATION bin COMPONENT system)
install(FILES ${CMAKE_BINARY_DIR}/lymn.mdb DESTINATION share/lymn-sim COMPONENT system)
install(DIRECTORY ${font_dir}/ DESTINATION share/lymn-sim/fonts COMPONENT system)
install(FILES packaging/copyright DESTINATION share/doc/lymn-sim COMPONENT system)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_FILE_NAME lymn-sim-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY lymn-sim)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY lymn-sim)
set(CPACK_NSIS_DISPLAY_NAME "岚渊角色模拟器")
set(CPACK_NSIS_PACKAGE_NAME "岚渊角色模拟器 ${PROJECT_VERSION}")
set(CPACK_NSIS_MUI_ICON ${ico_file})
set(CPACK_NSIS_MUI_UNIICON ${ico_file})
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# Our own installer script (NSIS.template.in), for a per-user installation.
list(PREPEND CMAKE_MODULE_PATH ${windows_dir})
