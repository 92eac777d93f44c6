{"id": 40001, "type": "notice", "txt_describe": "Welcome to Rozu Trevlo! Win club matches to earn chips and open new cities."}
