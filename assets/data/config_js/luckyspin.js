{
  "cells": [
    {"award": "skill.1", "iconnum": 1, "icon": 1, "weight": 70},
    {"award": "gold", "iconnum": 100, "icon": 4, "weight": 110},
    {"award": "cue.9002", "iconnum": 1, "icon": 9, "weight": 4},
    {"award": "gold", "iconnum": 500, "icon": 6, "weight": 40},
    {"award": "skill.2", "iconnum": 2, "icon": 2, "weight": 60},
    {"award": "gold", "iconnum": 50, "icon": 4, "weight": 90},
    {"award": "ticketmulti.2", "iconnum": 1, "icon": 12, "weight": 50},
    {"award": "skill.3", "iconnum": 1, "icon": 3, "weight": 70},
    {"award": "ticket", "iconnum": 1, "icon": 10, "weight": 60},
    {"award": "gold", "iconnum": 1000, "icon": 7, "weight": 20},
    {"award": "skill.1", "iconnum": 3, "icon": 1, "weight": 30},
    {"award": "gold", "iconnum": 200, "icon": 5, "weight": 90},
    {"award": "gold", "iconnum": 10000, "icon": 8, "weight": 2},
    {"award": "gold", "iconnum": 30, "icon": 4, "weight": 50},
    {"award": "skill.3", "iconnum": 3, "icon": 3, "weight": 30},
    {"award": "gold", "iconnum": 300, "icon": 5, "weight": 70},
    {"award": "ticketmulti.3", "iconnum": 1, "icon": 13, "weight": 25},
    {"award": "gold", "iconnum": 2000, "icon": 7, "weight": 9},
    {"award": "ticket", "iconnum": 3, "icon": 11, "weight": 20},
    {"award": "gold", "iconnum": 150, "icon": 5, "weight": 100}
  ]
}
