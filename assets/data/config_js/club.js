{
  "club": [
    {"wager": 100, "prizepool": 200, "acceptlevel": 1, "winExp": 60, "loseExp": 40},
    {"wager": 250, "prizepool": 500, "acceptlevel": 2, "winExp": 70, "loseExp": 45},
    {"wager": 500, "prizepool": 1000, "acceptlevel": 4, "winExp": 90, "loseExp": 55},
    {"wager": 1500, "prizepool": 3000, "acceptlevel": 6, "winExp": 120, "loseExp": 70},
    {"wager": 5000, "prizepool": 10000, "acceptlevel": 9, "winExp": 160, "loseExp": 90},
    {"wager": 10000, "prizepool": 20000, "acceptlevel": 12, "winExp": 210, "loseExp": 115},
    {"wager": 25000, "prizepool": 50000, "acceptlevel": 16, "winExp": 280, "loseExp": 150}
  ]
}
