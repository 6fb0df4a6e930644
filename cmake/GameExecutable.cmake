# The build's settings, and the executable they are compiled into. With all of them empty the game contacts
# nobody. Set one with, for instance: cmake --preset release -DQUINTARA_GAME_SERVER=https://example.org

set(QUINTARA_GAME_SERVER "" CACHE STRING "The game server's scheme and host, without a final /")
set(QUINTARA_PROBE_ADDRESS "" CACHE STRING "A public web address that tells whether the internet is there")
set(QUINTARA_SOCIAL_APP_ID "" CACHE STRING "The application's identifier at the social network")
set(QUINTARA_SOCIAL_LOGIN_DIALOG "" CACHE STRING "The address of the social network's login page")
set(QUINTARA_SOCIAL_GRAPH "" CACHE STRING "The social network's graph address, without a final /")
set(QUINTARA_STORE_PAGE "" CACHE STRING "The game's page in the app store")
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
