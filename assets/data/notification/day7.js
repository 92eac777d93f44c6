{"id": "20007", "title": "Rozu Trevlo", "text": "A whole week without a game! Raduzu has kept your cue chalked.", "sound": "default", "delay": "604800000"}
