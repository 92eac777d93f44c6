{
  "day": [
    {"item": "ticket", "pay": 1},
    {"item": "ticket", "pay": 1},
    {"item": "ticket", "pay": 2},
    {"item": "ticket", "pay": 2},
    {"item": "ticket", "pay": 3},
    {"item": "ticket", "pay": 3},
    {"item": "ticket", "pay": 5}
  ],
  "welcome": {"gold": 1000, "rmb": 60, "ticket": 1},
  "freeChips": {"gold": 200, "intervalSeconds": 1800}
}
