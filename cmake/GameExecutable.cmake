# The build's settings, and the executable they are compiled into. With all of them empty the game contacts
# nobody. Set one with, for instance: cmake --preset release -DQUINTARA_GAME_SERVER=https://example.org

set(QUINTARA_GAME_SERVER "" CACHE STRING "The game server's scheme and host, without a final /")
set(QUINTARA_ADS_KEY "" CACHE STRING "The application's key at the advertising network")
set(QUINTARA_ANALYTICS_ANDROID_KEY "" CACHE STRING "The analytics service's key for Android")
set(QUINTARA_ANALYTICS_IOS_KEY "" CACHE STRING "The analytics service's key for iOS")

# Makes the game, with the settings as they stand in the caller's scope. `name` also names its storage folder.
function(add_game_executable name)
    configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/BuildSettings.cpp.in" ${name}-settings.cpp @ONLY)
    add_executable(${name} "${PROJECT_SOURCE_DIR}/src/main.cpp" "${CMAKE_CURRENT_BINARY_DIR}/${name}-settings.cpp")
    target_link_libraries(${name} PRIVATE game desktop)
    add_dependencies(${name} package_data)
endfunction()
