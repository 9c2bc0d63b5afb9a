find_package(PkgConfig REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET bullet sqlite3 sdl2 egl glesv2 freetype2 raqm openal stb)
find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)

# What any code may include.
add_library(quillory_common_libraries INTERFACE)
target_link_libraries(quillory_common_libraries INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json)
target_compile_definitions(quillory_common_libraries INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)

# What only the engine may include.
add_library(quillory_platform_libraries INTERFACE)
target_link_libraries(quillory_platform_libraries INTERFACE PkgConfig::Platform CLI11::CLI11 spdlog::spdlog ${RECAST} ${DETOUR})
