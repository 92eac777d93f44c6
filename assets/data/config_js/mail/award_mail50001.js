{"id": 50001, "type": "award", "txt_describe": "A gift from the house: 500 chips are enclosed. Clear this mail to collect them.", "_gold": 500}
