{"id": "40002", "type": "notice", "txt_describe": "Come back every day: each login in a row brings tickets for the Lucky Spin."}
