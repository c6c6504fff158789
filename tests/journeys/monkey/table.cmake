# Seeded random play on every prepared account and kind of device: a short share of scripts/monkey-campaign.
# Each row: account, device, seed, actions. The player must find the way home every 150 actions and at the end.
set(monkey_rows
    "new       desktop 11 400"
    "new       android 12 400"
    "new       ios     13 400"
    "veteran   desktop 21 400"
    "veteran   android 22 400"
    "veteran   ios     23 400"
    "hoarder   desktop 31 400"
    "hoarder   android 32 400"
    "hoarder   ios     33 400")

foreach(row IN LISTS monkey_rows)
    separate_arguments(row UNIX_COMMAND "${row}")
    list(GET row 0 account)
    list(GET row 1 platform)
    list(GET row 2 seed)
    list(GET row 3 actions)
    set(name journeys/monkey/${account}-${platform}-${seed})
    set(script ${PROJECT_BINARY_DIR}/${name}.play)
    file(WRITE ${script} "# Random play from the start of a login.\nlogin ${account}\nmonkey ${actions}\n")
    add_test(NAME ${name}
             COMMAND playtest --platform ${platform} --seed ${seed} --shots ${PROJECT_BINARY_DIR}/shots/${name} ${script})
endforeach()
