{
  "achievement": [
    {"id": 1, "type": 2, "txt_levelname": "First Blood", "txt_describe": "Win your first club match.", "measure": "wins", "goal": 1, "award": {"$inc": {"gold": 200}}},
    {"id": 2, "type": 2, "txt_levelname": "Club Regular", "txt_describe": "Win 50 games.", "measure": "wins", "goal": 50, "award": {"$inc": {"gold": 5000}}},
    {"id": 3, "type": 2, "txt_levelname": "Pool Shark", "txt_describe": "Win 100 games.", "measure": "wins", "goal": 100, "award": {"$inc": {"rmb": 100}}},
    {"id": 4, "type": 2, "txt_levelname": "Living Legend", "txt_describe": "Win 500 games.", "measure": "wins", "goal": 500, "_cue": 17},
    {"id": 5, "type": 2, "txt_levelname": "Hat Trick", "txt_describe": "Win 3 games in a row.", "measure": "winStreak", "goal": 3, "award": {"$inc": {"gold": 500}}},
    {"id": 6, "type": 2, "txt_levelname": "On Fire", "txt_describe": "Win 10 games in a row.", "measure": "winStreak", "goal": 10, "_icon": 10},
    {"id": 7, "type": 2, "txt_levelname": "Clean Sweep", "txt_describe": "Clear the table in a single visit.", "measure": "clearances", "goal": 1, "award": {"$inc": {"rmb": 30}}},
    {"id": 8, "type": 1, "txt_levelname": "Warming Up", "txt_describe": "Play 10 club matches.", "measure": "matches", "goal": 10, "award": {"$inc": {"gold": 500}}},
    {"id": 9, "type": 1, "txt_levelname": "Pocket Money", "txt_describe": "Pot 100 balls in club matches.", "measure": "ballsPotted", "goal": 100, "award": {"$inc": {"gold": 1000}}},
    {"id": 10, "type": 1, "txt_levelname": "Rising Star", "txt_describe": "Reach level 5.", "measure": "level", "goal": 5, "award": {"$inc": {"rmb": 20}}},
    {"id": 11, "type": 1, "txt_levelname": "Star Pupil", "txt_describe": "Earn 30 stars in the lessons.", "measure": "lessonStars", "goal": 30, "_icon": 3},
    {"id": 12, "type": 1, "txt_levelname": "Top of the Class", "txt_describe": "Earn every star of a chapter.", "measure": "lessonCups", "goal": 1, "_cue": 14},
    {"id": 13, "type": 1, "txt_levelname": "Peak Form", "txt_describe": "Score 10,000 in the Peak Challenge.", "measure": "endlessScore", "goal": 10000, "award": {"$inc": {"rmb": 25}}},
    {"id": 14, "type": 2, "txt_levelname": "Cue Collector", "txt_describe": "Own 5 cues.", "measure": "cues", "goal": 5, "award": {"$inc": {"rmb": 40}}},
    {"id": 15, "type": 2, "txt_levelname": "New Look", "txt_describe": "Own 5 avatars.", "measure": "avatars", "goal": 5, "award": {"$inc": {"gold": 1500}}},
    {"id": 16, "type": 1, "txt_levelname": "Good Company", "txt_describe": "Add 3 friends.", "measure": "friends", "goal": 3, "award": {"$inc": {"gold": 600}}}
  ]
}
